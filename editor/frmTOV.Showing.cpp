// The scenario editor's boxes as a showing fills them: comment boxes in the stored form, and
// the boxes of the scenario shown before emptied only where the next one shows nothing.
#include "editor/frmTOV.h"

#include "model/Wildlife.h"
#include "platform/forms/Controls.h"
#include "platform/forms/TextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

// A text the editor shows in one of its boxes: a box that shows it already is left as it is.
void ShowBoxText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        forms::ShowProgramText(line, text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        forms::ShowProgramText(plain, text);
    else
        forms::setControlText(box, text);
}

} // namespace

// A comment box holds its lines as the stored text does, each ended by CR LF.
QString frmTOV::NoteText(int Index) const
{
    QString text = forms::ControlText(txtNotes(Index));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void frmTOV::setNoteText(int Index, const QString& text)
{
    QWidget* box = txtNotes(Index);
    Shown(box);
    ShowBoxText(box, text);
}

void frmTOV::ShowText(QLineEdit* box, const QString& text)
{
    Shown(box);
    forms::ShowProgramText(box, text);
}

void frmTOV::SetDefaultComments(int first, int last)
{
    for (int index = first; index <= last; ++index)
        if (forms::ControlText(txtNotes(index)).isEmpty() || Unshown(txtNotes(index)))
            setNoteText(index, Wildlife::GetUserComments());
}

// A box emptied for the next showing keeps the text of the one before until that showing ends:
// a text shown again is then neither emptied nor laid out a second time.
void frmTOV::EmptyLater(QWidget* box)
{
    ShowLater(box, QString());
}

// The same for a box or label whose text without a showing is not empty ("Estimated").
void frmTOV::ShowLater(QWidget* box, const QString& text)
{
    const auto later = std::find_if(unshown_.begin(), unshown_.end(),
                                    [box](const TextLater& t) { return t.key == box && !t.box.isNull(); });
    if (later != unshown_.end())
        later->text = text;
    else
        unshown_.push_back({box, box, text});
}

bool frmTOV::Unshown(const QWidget* box) const
{
    return std::any_of(unshown_.begin(), unshown_.end(),
                       [box](const TextLater& t) { return t.key == box && !t.box.isNull(); });
}

void frmTOV::Shown(const QWidget* box)
{
    std::erase_if(unshown_, [box](const TextLater& t) { return t.key == box && !t.box.isNull(); });
}

void frmTOV::ShowLabel(QLabel* label, const QString& text)
{
    Shown(label);
    label->setText(text);
}

// Nothing of the scenario shown before stays: whatever the showing put into no box is emptied.
void frmTOV::EmptyUnshownBoxes()
{
    const std::vector<TextLater> boxes = std::move(unshown_);
    unshown_.clear();
    for (const TextLater& later : boxes)
        if (later.box)
            ShowBoxText(later.box, later.text);
}

namespace {

template <typename Shown>
void ShowColour(Shown& shown, QWidget* box, int64_t colour, void (*set)(QWidget*, int64_t))
{
    if (!box)
        return;
    auto& entry = shown[box];
    if (entry.box == box && entry.colour == colour)
        return;
    set(box, colour);
    entry.box = box;
    entry.colour = colour;
}

} // namespace

// A binding colours some boxes twice (the look of a new scenario first, then the stored row's
// data source): each box takes only its last colour, once, when the binding ends.
void frmTOV::GiveColour(QWidget* box, int64_t colour, bool fore)
{
    if (!box)
        return;
    if (!coloursLater_) {
        if (fore)
            ShowColour(foreShown_, box, colour, &forms::setForeColor);
        else
            ShowColour(backShown_, box, colour, &forms::setBackColor);
        return;
    }
    const auto given = std::find_if(coloursGiven_.begin(), coloursGiven_.end(), [&](const ColourLater& c) {
        return c.key == box && c.fore == fore && !c.box.isNull();
    });
    if (given != coloursGiven_.end())
        given->colour = colour;
    else
        coloursGiven_.push_back({box, box, colour, fore});
}

void frmTOV::ShowForeColor(QWidget* box, int64_t colour)
{
    GiveColour(box, colour, true);
}

void frmTOV::ShowBackColor(QWidget* box, int64_t colour)
{
    GiveColour(box, colour, false);
}

void frmTOV::ShowBindingColours()
{
    coloursLater_ = false;
    const std::vector<ColourLater> given = std::move(coloursGiven_);
    coloursGiven_.clear();
    for (const ColourLater& c : given)
        GiveColour(c.box, c.colour, c.fore);
}
