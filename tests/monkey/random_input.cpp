/*
 * Draws random keystrokes and clipboard texts from fixed string tables and computed repeats.
 * TypedKeys joins single characters, Expression joins tokens without regard to grammar, and
 * PastedText picks one of six kinds of text, two of them made by Expression. Each choice goes
 * through Below and advances the object's one generator, so a run repeats only if the seed and the
 * order of calls both stay the same.
 */
#include "random_input.h"

#include <QStringList>

namespace orvel {

namespace {

const QStringList kKeys{
    "0", "1", "2", "3", "5", "9", "+", "-", "*", "/", "%", "^", "#", "(", ")", ",", ".", " ",
    "s", "i", "n", "c", "o", "p", "e", "l", "g", "x", "t", "a", "S", "P", "I", "E", "$", "=",
    QStringLiteral("π"), QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("Ж"), QStringLiteral("İ"),
};

const QStringList kTokens{
    "1", "2", "0", "10", "0.5", "3,25", "2.3.4", "pi", "e", "fi1", "sqrt2", "sin(", "log10(", "exp(", "abs(", "atan(",
    "asin(", "(", ")", "+", "-", "*", "/", "%", "^", "#", " ", "pie", "x", "foo(", "1e5", "999999999", ".",
};

// Texts a user could paste from elsewhere; each one trips a different road through the window.
const QStringList kPasted{
    "2*(3+4)^2", "1 , 5 + 2", "1/0+1/0", "sin()", "sin(*2)", "(2", "2)", "2 +  * 3", "pie+1", "foo (2)", "10/3",
    "2^3000000000", "(0-8)#3", "2\r\n+3", "1\t2", "a\nb", "\r", "PI*E", QStringLiteral("π*2"), QStringLiteral("2×3"),
    QStringLiteral("２+３"), QStringLiteral("e\u0301+1"), QStringLiteral("١٢٣"), QStringLiteral("1\u200b+2"),
    QStringLiteral("2+😀1"), QStringLiteral("😀😀"), QString(QChar(0)) + "1", QString(QChar(0xD800)) + "+1",
    "1+" + QString(QChar(0xDC00)), QStringLiteral("ǅ+ẞ"),
};

}  // namespace

QString RandomInput::TypedKeys() {
    QString keys;
    for (int count = 1 + Below(4); count > 0; --count) keys += kKeys[Below(static_cast<int>(kKeys.size()))];
    return keys;
}

QString RandomInput::Expression(int tokens) {
    QString text;
    for (int i = 0; i < tokens; ++i) text += kTokens[Below(static_cast<int>(kTokens.size()))];
    return text;
}

QString RandomInput::PastedText() {
    switch (Below(6)) {
    case 0: return kPasted[Below(static_cast<int>(kPasted.size()))];
    case 1: return Expression(1 + Below(30));
    case 2: {
        // Long sums and deep nesting, up to the box's own limit and beyond it.
        const int n = 1000 + Below(20000);
        // With n from 1000 to 20999, the sum has n + 1 characters for an even n and the nesting
        // about half as many: n = 1000 gives 1001 and 501.
        if (OneIn(2)) return QStringLiteral("1+").repeated(n / 2) + "1";
        return QStringLiteral("(").repeated(n / 4) + "2" + QStringLiteral(")").repeated(n / 4);
    }
    // The opening and closing counts are separate draws, each from 200 to 1399, so the brackets
    // seldom balance.
    case 3: return QStringLiteral("abs(").repeated(200 + Below(1200)) + "1" + QStringLiteral(")").repeated(200 + Below(1200));
    case 4: {
        QString text;
        // The range is 0x80 to 0xFFFF, one UTF-16 unit at a time, so surrogates come up without
        // their partners.
        for (int count = 1 + Below(40); count > 0; --count) text += QChar(static_cast<char16_t>(0x80 + Below(0xFF80)));
        return text;
    }
    default: return Expression(200 + Below(3000));
    }
}

}  // namespace orvel
