#pragma once
#include <QString>

#include <random>

namespace orvel {

// What a user might type or paste into the expression box, drawn from a seeded generator.
class RandomInput {
public:
    explicit RandomInput(unsigned seed) : random_(seed) {}

    // A number below n.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool OneIn(int n) { return Below(n) == 0; }

    // One to four characters as typed keys: expression characters, capitals, non-ASCII letters.
    QString TypedKeys();
    // A text for the clipboard: sound and faulty expressions, very long ones, non-ASCII and
    // control characters, lone surrogates.
    QString PastedText();

private:
    QString Expression(int tokens);

    std::mt19937 random_;
};

}  // namespace orvel
