#pragma once
// Test support: while it lives, every text of one translation context comes
// out between "[" and "]", so a test sees that a text a user reads went
// through translation (a text that skips tr() comes out bare).
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : m_context(context)
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (!context || m_context != context)
            return QString();
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }

private:
    QByteArray m_context;
};
