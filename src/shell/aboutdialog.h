#pragma once
// The About box: the product's name, picture and version.
#include <QDialog>

class QLabel;

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    static QString VersionLine();

protected:
    void paintEvent(QPaintEvent *event) override;
};
