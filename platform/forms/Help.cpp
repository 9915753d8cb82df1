#include "platform/forms/Help.h"

#include "platform/forms/Application.h"
#include "platform/forms/Files.h"
#include "platform/forms/MsgBox.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace forms {

namespace {

HelpSink gSink;

// A topic's text as HTML: HTML as written; plain text with blank lines between paragraphs.
QString TopicHtml(const QString& text)
{
    if (text.contains(QLatin1Char('<')))
        return text;
    QString html;
    for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>") + paragraph.trimmed().toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

// The help viewer: one window for the whole run, showing one topic or the contents.
class HelpViewer : public QWidget {
public:
    HelpViewer() : QWidget(mainWindow(), Qt::Window)
    {
        setObjectName(QStringLiteral("HelpViewer"));
        setAttribute(Qt::WA_DeleteOnClose);
        browser_ = new QTextBrowser(this);
        browser_->setOpenLinks(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(browser_);
        resize(560, 480);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            showTopic(url.path().toInt());
        });
    }

    void open(const QString& helpFile, int contextId)
    {
        topics_ = ReadHelpTopics(helpFile);
        showTopic(contextId);
        show();
        raise();
        activateWindow();
    }

private:
    void showTopic(int id)
    {
        auto it = topics_.find(id);
        if (id == 0 || it == topics_.end()) {
            showContents();
            return;
        }
        setWindowTitle(AppTitle() + QStringLiteral(" Help - ") + it->second.title);
        browser_->setHtml(QStringLiteral("<p><a href=\"topic:0\">Contents</a></p><h2>%1</h2>%2")
                              .arg(it->second.title.toHtmlEscaped(), TopicHtml(it->second.text)));
    }

    void showContents()
    {
        QString html;
        auto contents = topics_.find(0);
        html += QStringLiteral("<h2>%1</h2>")
                    .arg(contents != topics_.end() ? contents->second.title.toHtmlEscaped() : QStringLiteral("Contents"));
        if (contents != topics_.end())
            html += TopicHtml(contents->second.text);
        html += QStringLiteral("<ul>");
        for (const auto& [id, topic] : topics_)
            if (id != 0)
                html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>").arg(id).arg(topic.title.toHtmlEscaped());
        html += QStringLiteral("</ul>");
        setWindowTitle(AppTitle() + QStringLiteral(" Help"));
        browser_->setHtml(html);
    }

    QTextBrowser* browser_;
    std::map<int, HelpTopic> topics_;
};

QPointer<HelpViewer> gViewer;

// A missing help file is told plainly; it is not an error of the program.
bool HelpFileThere(const QString& helpFile)
{
    if (FileExists(helpFile))
        return true;
    MsgBox(QStringLiteral("The help file ") + helpFile + QStringLiteral(" could not be found."), vbInformation);
    return false;
}

} // namespace

HelpSink setHelpSink(HelpSink sink)
{
    std::swap(gSink, sink);
    return sink;
}

void ShowHelp(const QString& helpFile, int contextId)
{
    if (gSink) {
        gSink({helpFile, contextId, false});
        return;
    }
    if (!HelpFileThere(helpFile))
        return;
    if (!gViewer)
        gViewer = new HelpViewer();
    gViewer->open(ResolvePath(helpFile), contextId);
}

void ShowHelpPopup(const QString& helpFile, int contextId, QWidget* anchor)
{
    Q_UNUSED(anchor);
    if (gSink) {
        gSink({helpFile, contextId, true});
        return;
    }
    ShowHelp(helpFile, contextId);
}

std::map<int, HelpTopic> ReadHelpTopics(const QString& helpFile)
{
    std::map<int, HelpTopic> topics;
    QString text;
    try {
        text = ReadTextFile(helpFile);
    } catch (...) {
        return topics;
    }
    static const QRegularExpression heading(QStringLiteral("^#(\\d+)\\s*(.*)$"));
    HelpTopic* current = nullptr;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        QString line = rawLine;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto m = heading.match(line);
        if (m.hasMatch()) {
            current = &topics[m.captured(1).toInt()];
            current->title = m.captured(2).trimmed();
        } else if (current) {
            current->text += line + QLatin1Char('\n');
        }
    }
    return topics;
}

} // namespace forms
