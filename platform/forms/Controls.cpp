#include "platform/forms/Controls.h"

#include "platform/runtime/Error.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace forms {

void setControlName(QObject* control, const QString& name, int index)
{
    if (!control)
        return;
    control->setObjectName(name);
    control->setProperty(kIndexProperty, index >= 0 ? QVariant(index) : QVariant());
}

int ControlIndex(const QObject* control)
{
    if (!control)
        return -1;
    QVariant v = control->property(kIndexProperty);
    return v.isValid() ? v.toInt() : -1;
}

void RaiseMissingArrayElement(int index)
{
    vb::Raise(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

QWidget* FindControl(const QWidget* root, const QString& name, int index)
{
    if (!root)
        return nullptr;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (index < 0 || ControlIndex(w) == index)
            return w;
    return nullptr;
}

QList<QWidget*> ControlsWithPrefix(const QWidget* root, const QString& prefix)
{
    QList<QWidget*> found;
    if (!root)
        return found;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->objectName().startsWith(prefix, Qt::CaseSensitive))
            found.append(w);
    return found;
}

void setLocked(QWidget*, bool) {}
bool isLocked(const QWidget*) { return false; }
void setAppearance(QWidget*, int) {}
int appearance(const QWidget*) { return 1; }

QColor ColorFromVb(int64_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
int64_t VbFromColor(const QColor& color)
{
    return int64_t(color.red()) | (int64_t(color.green()) << 8) | (int64_t(color.blue()) << 16);
}
void setForeColor(QWidget*, int64_t) {}
int64_t foreColor(const QWidget*) { return 0; }
void setBackColor(QWidget*, int64_t) {}
int64_t backColor(const QWidget*) { return 0xFFFFFF; }

int TwipsToPixels(int twips) { return twips / 15; }
int PixelsToTwips(int pixels) { return pixels * 15; }

QString ControlText(const QWidget*) { return QString(); }
void setControlText(QWidget*, const QString&) {}
int ControlValue(const QWidget*) { return 0; }
void setControlValue(QWidget*, int) {}

void setDefaultButton(QWidget*, QAbstractButton*) {}
void setCancelButton(QWidget*, QAbstractButton*) {}

} // namespace forms
