#pragma once

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

// For as long as the object lives, a style under which standard buttons carry
// pictures, as some desktops' styles have them; the style before comes back
// afterwards.
class TWithButtonIcons
{
public:
    TWithButtonIcons()
        : FBefore(QApplication::style()->name())
    {
        QApplication::setStyle(new TButtonIconStyle);
    }
    ~TWithButtonIcons() { QApplication::setStyle(FBefore); }

    TWithButtonIcons(const TWithButtonIcons &) = delete;
    TWithButtonIcons &operator=(const TWithButtonIcons &) = delete;

private:
    class TButtonIconStyle : public QProxyStyle
    {
    public:
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returnData) const override
        {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    };

    QString FBefore;
};
