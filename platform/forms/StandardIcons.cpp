#include "platform/forms/StandardIcons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Where the style keeps the files of its standard pictures, and the sizes it lists for each.
const QString kFolder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
constexpr int kSizes[] = {16, 32, 128};

// The file names of the pictures the toolbars use, as the style lists them.
const char* FileStem(QStyle::StandardPixmap picture)
{
    switch (picture) {
    case QStyle::SP_FileIcon: return "file";
    case QStyle::SP_DialogOpenButton: return "standardbutton-open";
    case QStyle::SP_DialogCloseButton: return "standardbutton-close";
    case QStyle::SP_DialogSaveButton: return "standardbutton-save";
    case QStyle::SP_DialogHelpButton: return "standardbutton-help";
    case QStyle::SP_DialogApplyButton: return "standardbutton-apply";
    case QStyle::SP_FileDialogDetailedView: return "viewdetailed";
    case QStyle::SP_FileDialogInfoView: return "fileinfo";
    case QStyle::SP_FileDialogContentsView: return "filecontents";
    case QStyle::SP_TrashIcon: return "trash";
    case QStyle::SP_DialogResetButton: return "standardbutton-clear";
    case QStyle::SP_ArrowUp: return "up";
    case QStyle::SP_ArrowDown: return "down";
    default: return nullptr;
    }
}

struct PictureFile {
    QString path;
    QSize size;       // as the style lists it
    QSize imageSize;  // as the file holds it (a picture may be a pixel narrower than listed)
};

// The picture's files, smallest first; empty when the style does not draw it from its files here.
std::vector<PictureFile> StyleFiles(const QStyle* style, QStyle::StandardPixmap picture)
{
    const char* stem = FileStem(picture);
    // The program's style draws with the style Qt chose (see UseProgramStyle).
    if (const auto* program = qobject_cast<const QProxyStyle*>(style))
        style = program->baseStyle();
    const bool styleFiles = style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
                            && QIcon::themeName().isEmpty() && qGuiApp && qGuiApp->devicePixelRatio() == 1.0;
    if (!stem || !styleFiles)
        return {};
    std::vector<PictureFile> files;
    for (int size : kSizes) {
        const QString path = kFolder + QLatin1String(stem) + u'-' + QString::number(size) + QStringLiteral(".png");
        if (!QFile::exists(path))
            return {};
        // The file's header alone: nothing is decoded here.
        const QSize imageSize = QImageReader(path).size();
        if (!imageSize.isValid())
            return {};
        files.push_back({path, QSize(size, size), imageSize});
    }
    return files;
}

int Area(const QSize& s) { return s.width() * s.height(); }

// A picture that decodes the one file a size is drawn from. The style's picture draws a size from
// the file whose image is the smallest at least as large (by its pixels, not by the size the style
// lists), or else from the largest; a picture holding only that file draws the same pixels, in
// every mode and state (the style's pictures have only the normal one).
class FileByFileEngine : public QIconEngine {
public:
    FileByFileEngine(std::vector<PictureFile> files, const QStyle* style, QStyle::StandardPixmap picture)
        : files_(std::move(files)), style_(style), picture_(picture)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (painter->device()->devicePixelRatio() != 1.0)
            whole().paint(painter, rect, Qt::AlignCenter, mode, state);
        else
            iconFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const PictureFile& f : files_)
                sizes << f.size;
        return sizes;
    }
    QIconEngine* clone() const override { return new FileByFileEngine(*this); }
    QString key() const override { return QStringLiteral("forms::FileByFile"); }
    void virtual_hook(int id, void* data) override
    {
        // Pictures for more device pixels than pixels are drawn by the style's own picture.
        if (id == QIconEngine::ScaledPixmapHook) {
            auto& arg = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg.pixmap = whole().pixmap(arg.size / arg.scale, arg.scale, arg.mode, arg.state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const PictureFile& fileFor(const QSize& size) const
    {
        const PictureFile* best = &files_.back();
        for (const PictureFile& f : files_)
            if (Area(f.imageSize) >= Area(size) && Area(f.imageSize) < Area(best->imageSize))
                best = &f;
        return *best;
    }
    const QIcon& iconFor(const QSize& size)
    {
        const PictureFile& file = fileFor(size);
        auto it = decoded_.find(file.path);
        if (it == decoded_.end()) {
            QIcon one;
            one.addFile(file.path, file.size);
            it = decoded_.insert(file.path, one);
        }
        return *it;
    }
    const QIcon& whole()
    {
        if (whole_.isNull())
            whole_ = style_ ? style_->standardIcon(picture_) : QIcon();
        return whole_;
    }

    std::vector<PictureFile> files_;
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap picture_;
    QHash<QString, QIcon> decoded_;
    QIcon whole_;
};

// A standard picture of the style made when it is first drawn or measured, then the style's own
// picture in every respect. The style decodes every size of a picture when it makes it: a main
// window, a toolbar and a window inside the main window each asked for pictures (the bar's
// overflow arrow, the window menu's Restore, Minimize, Maximize and Close) that are drawn only
// when that arrow or menu shows.
class PictureWhenDrawn : public QIconEngine {
public:
    PictureWhenDrawn(QStyle* style, QStyle::StandardPixmap picture, const QStyleOption* option, const QWidget* widget)
        : style_(style), picture_(picture), widget_(const_cast<QWidget*>(widget))
    {
        if (option)
            option_ = *option;
    }

    // As the style's pictures paint (QIcon::paint hands the engine the rect it aligned): the
    // picture for the rect's size, drawn into the rect. Handing the rect to the picture's own
    // QIcon::paint would align it a second time, smaller for a picture whose sizes do not fit.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, made().pixmap(rect.size(), scale, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return made().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    bool isNull() override { return made().isNull(); }
    QString iconName() override { return made().name(); }
    QIconEngine* clone() const override { return new PictureWhenDrawn(*this); }
    QString key() const override { return QStringLiteral("forms::PictureWhenDrawn"); }

private:
    const QIcon& made()
    {
        if (!made_) {
            made_ = true;
            // A widget that went meanwhile asks for the picture of no widget.
            icon_ = style_ ? style_->standardIcon(picture_, option_ ? &*option_ : nullptr, widget_.data()) : QIcon();
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap picture_;
    QPointer<QWidget> widget_;
    std::optional<QStyleOption> option_;
    bool made_ = false;
    QIcon icon_;
};

// The style Qt chose, with its standard pictures made when first drawn (see PictureWhenDrawn).
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        // An option of a kind of its own describes one drawing, which the picture is made for
        // now; a plain option (a widget's direction, palette and state) is kept with the picture.
        if (option && option->type != QStyleOption::SO_Default)
            return QProxyStyle::standardIcon(picture, option, widget);
        return QIcon(new PictureWhenDrawn(baseStyle(), picture, option, widget));
    }
};

} // namespace

QStyle* MakeProgramStyle(QStyle* base)
{
    return new ProgramStyle(base);
}

void UseProgramStyle()
{
    const QString name = QApplication::style()->name();
    if (dynamic_cast<const ProgramStyle*>(QApplication::style()) || name.isEmpty())
        return;
    // The style Qt chose (a -style argument or QT_STYLE_OVERRIDE included), made anew by its
    // name: the application deletes its present style when it takes another.
    if (QStyle* base = QStyleFactory::create(name))
        QApplication::setStyle(MakeProgramStyle(base));
}

QIcon StandardIcon(const QStyle* style, QStyle::StandardPixmap picture)
{
    // One picture per style and kind for the whole program: each window's bar shares it. A style
    // that went (the program set another) takes its pictures with it.
    struct Made {
        QPointer<const QStyle> style;
        QIcon icon;
    };
    static QHash<QPair<const QStyle*, int>, Made> made;
    const auto key = qMakePair(style, int(picture));
    if (auto it = made.constFind(key); it != made.constEnd() && it->style == style)
        return it->icon;
    std::vector<PictureFile> files = StyleFiles(style, picture);
    QIcon icon = files.empty() ? (style ? style->standardIcon(picture) : QIcon())
                               : QIcon(new FileByFileEngine(std::move(files), style, picture));
    made.insert(key, Made{style, icon});
    return icon;
}

} // namespace forms
