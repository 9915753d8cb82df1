/*
 * Serves a program's help from a text file of numbered topics. ReadHelpTopics parses the file into
 * a map by id, and one HelpViewer window at a time shows a topic, the contents, or a generated
 * list of topics. ShowHelp either hands the request to an installed sink or checks the file,
 * creates the viewer when none exists and opens it at the id. While a modal window waits, the
 * viewer reparents itself onto that window's top level and returns to the main window when that
 * window hides or closes.
 */
#include "platform/forms/Help.h"

#include "platform/forms/Application.h"
#include "platform/forms/Files.h"
#include "platform/forms/MsgBox.h"

#include "platform/forms/Form.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

namespace forms {

namespace {

HelpSink gSink;

// A topic's text as HTML: HTML as written; plain text with blank lines between paragraphs.
QString TopicHtml(const QString& text)
{
    // Any '<' anywhere counts as HTML; otherwise "one\n\ntwo" becomes "<p>one</p><p>two</p>", each
    // paragraph trimmed and escaped.
    if (text.contains(QLatin1Char('<')))
        return text;
    QString html;
    for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>") + paragraph.trimmed().toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

// Where a topic's text asks for the list of every topic (a contents page).
const QString kTopicListMark = QStringLiteral("<!-- topic list -->");

// The help viewer: one window for the whole run, showing one topic or the contents, with Back
// and Contents buttons; Escape closes it. Opened while a modal window waits, it is owned by
// that window so that it can be read, scrolled and clicked like a separate help program; when
// that window goes, the viewer returns to the main window and stays open.
class HelpViewer : public QWidget {
public:
    HelpViewer() : QWidget(mainWindow(), Qt::Window)
    {
        setObjectName(QStringLiteral("HelpViewer"));
        // The window deletes itself on close; gViewer is a QPointer, so the next ShowHelp sees
        // null and builds a new viewer.
        setAttribute(Qt::WA_DeleteOnClose);
        back_ = new QPushButton(QStringLiteral("&Back"), this);
        back_->setObjectName(QStringLiteral("cmdBack"));
        auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
        contents->setObjectName(QStringLiteral("cmdContents"));
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("txtTopic"));
        // Links are not followed by the browser; anchorClicked turns "topic:12" into path "12" and
        // go(12), and a path that is not a number gives 0, the contents.
        browser_->setOpenLinks(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back_);
        buttons->addWidget(contents);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(browser_);
        resize(560, 480);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { go(url.path().toInt()); });
        connect(back_, &QPushButton::clicked, this, [this] { goBack(); });
        connect(contents, &QPushButton::clicked, this, [this] { go(0); });
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, &QWidget::close);
        auto* backKey = new QShortcut(QKeySequence(QKeySequence::Back), this);
        connect(backKey, &QShortcut::activated, this, [this] { goBack(); });
    }

    void open(const QString& helpFile, int contextId)
    {
        topics_ = ReadHelpTopics(helpFile);
        // Read before followModalWindow, which may reparent and re-show the window; it is placed
        // on screen only when it is newly shown.
        const bool wasShown = isVisible();
        followModalWindow();
        go(contextId);
        if (!wasShown || !isVisible())
            PlaceOnScreen(this);
        show();
        raise();
        activateWindow();
        browser_->setFocus();
    }

    int currentTopic() const { return history_.empty() ? 0 : history_.back(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    // The owner modal window hides or goes: the viewer goes back to the main window.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == owner_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
            returnToMainWindow();
        return QWidget::eventFilter(watched, event);
    }

private:
    void go(int id)
    {
        // The same id is never pushed twice in a row, so Back always leaves the topic shown.
        if (history_.empty() || history_.back() != id)
            history_.push_back(id);
        showTopic(id);
    }

    void goBack()
    {
        if (history_.size() < 2)
            return;
        history_.pop_back();
        showTopic(history_.back());
    }

    // A window waiting modally blocks every window but its own: the viewer becomes one of its
    // windows for as long as it waits.
    void followModalWindow()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The viewer is itself modal, or is inside the modal window: it is left where it is.
        if (modal == this || (modal && modal->window() == this))
            return;
        QWidget* wanted = modal ? modal->window() : mainWindow();
        if (parentWidget() == wanted)
            return;
        if (owner_)
            owner_->removeEventFilter(this);
        // Set only for a modal owner; the main window is never watched. Being a QPointer, owner_
        // becomes null if that window is deleted.
        owner_ = modal ? wanted : nullptr;
        const bool shown = isVisible();
        const QPoint at = pos();
        // setParent hides the widget, so a shown viewer is moved back to its old position and
        // shown again.
        setParent(wanted, Qt::Window);
        if (owner_)
            owner_->installEventFilter(this);
        if (shown) {
            move(at);
            show();
        }
    }

    void returnToMainWindow()
    {
        if (owner_)
            owner_->removeEventFilter(this);
        owner_ = nullptr;
        const bool shown = isVisible();
        const QPoint at = pos();
        setParent(mainWindow(), Qt::Window);
        if (shown) {
            move(at);
            show();
        }
    }

    void showTopic(int id)
    {
        back_->setEnabled(history_.size() > 1);
        auto it = topics_.find(id);
        // Id 0, or an id with no topic in the file, shows the contents, but that id stays in the
        // history.
        if (id == 0 || it == topics_.end()) {
            showContents();
            return;
        }
        setWindowTitle(AppTitle() + QStringLiteral(" Help - ") + it->second.title);
        QString text = TopicHtml(it->second.text);
        // The mark is replaced by a list of every other topic, so any topic can act as a contents
        // page.
        text.replace(kTopicListMark, TopicList());
        browser_->setHtml(QStringLiteral("<h2>%1</h2>%2").arg(it->second.title.toHtmlEscaped(), text));
    }

    QString TopicList() const
    {
        QString html = QStringLiteral("<ul>");
        for (const auto& [id, topic] : topics_)
            if (id != 0 && !topic.text.contains(kTopicListMark))
                html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>").arg(id).arg(topic.title.toHtmlEscaped());
        return html + QStringLiteral("</ul>");
    }

    void showContents()
    {
        QString html;
        auto contents = topics_.find(0);
        html += QStringLiteral("<h2>%1</h2>")
                    .arg(contents != topics_.end() ? contents->second.title.toHtmlEscaped() : QStringLiteral("Contents"));
        if (contents != topics_.end())
            html += TopicHtml(contents->second.text);
        html += TopicList();
        setWindowTitle(AppTitle() + QStringLiteral(" Help"));
        browser_->setHtml(html);
    }

    QPushButton* back_;
    QTextBrowser* browser_;
    std::map<int, HelpTopic> topics_;
    std::vector<int> history_;
    QPointer<QWidget> owner_;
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
    // The previous sink is returned so that a caller can put it back afterwards.
    std::swap(gSink, sink);
    return sink;
}

void ShowHelp(const QString& helpFile, int contextId)
{
    if (gSink) {
        // The sink gets the file name as given, unchecked and unresolved.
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
    // The popup shows the same viewer; only the request passed to a sink is marked as a popup.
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
        // Any failure to read the file gives an empty map, which shows just the contents page
        // titled "Contents".
        return topics;
    }
    static const QRegularExpression heading(QStringLiteral("^#(\\d+)\\s*(.*)$"));
    HelpTopic* current = nullptr;
    // Lines before the first "#<id>" line belong to no topic and are dropped.
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        QString line = rawLine;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto m = heading.match(line);
        if (m.hasMatch()) {
            // A repeated id reuses the same topic: its title is replaced and its text keeps
            // growing, e.g. two "#5" blocks make one topic 5. A "#7" line with nothing after it
            // gives topic 7 an empty title.
            current = &topics[m.captured(1).toInt()];
            current->title = m.captured(2).trimmed();
        } else if (current) {
            // Each line keeps its newline, so blank lines stay as "\n\n" for TopicHtml to split
            // into paragraphs.
            current->text += line + QLatin1Char('\n');
        }
    }
    return topics;
}

} // namespace forms
