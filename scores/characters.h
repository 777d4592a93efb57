#pragma once

// The characters that must not reach a line of text unseen: a player's name
// as the best scores keep and show it, an argument as a message echoes it.

// The C0 and C1 controls, DEL, and Unicode's line and paragraph separators:
// they break a line or make a terminal do something.
constexpr bool IsControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

// The marks, embeddings, overrides and isolates of writing direction: they
// make a line read in another order than it is written.
constexpr bool IsDirectionMark(char32_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}
