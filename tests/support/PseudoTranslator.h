#pragma once

#include <QRegularExpression>
#include <QTranslator>

// A made-up language for the tests, never installed: every text the program
// asks the translations for comes back 40 % longer, each letter accented.
// A window in it that still shows a plain English word shows a text that
// bypasses the translations; what is cut off in it would be cut off in a
// long real language.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return source ? pseudo(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }

    static QString pseudo(const QString& text)
    {
        static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        static const QString accented =
            QStringLiteral("áƀçđéƒĝĥíĵķĺɱñóþʠŕšţúṽŵẋýžÁƁÇĐÉƑĜĤÍĴĶĹṀÑÓÞɊŔŠŢÚṼŴẊÝŽ");
        QString out;
        int letters = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // Placeholders and mnemonics stay as they are.
            if (c == QLatin1Char('%') && i + 1 < text.size()) {
                out += c;
                out += text.at(++i);
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            out += at < 0 ? c : accented.at(at);
            letters += at < 0 ? 0 : 1;
        }
        // 40 % longer, as the longest real languages run.
        const int extra = (int(text.size()) * 2 + 4) / 5;
        if (letters > 0)
            out += QLatin1Char(' ') + QString(std::max(extra - 1, 1), QChar(0x00ea));
        return out;
    }

    // A run of two or more plain letters: English that no translation saw.
    static bool hasPlainWord(const QString& text)
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        return text.contains(word);
    }
};
