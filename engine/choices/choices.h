// Putting questions to the players.
#pragma once

#include "chooser.h"

namespace engine {

// The picked indices. Clamps the bounds to the options, and uses up the pending selection hint.
// The question keeps its options, for the caller to read the picks in.
std::vector<int> Ask(Question& question);
inline std::vector<int> Ask(Question&& question) { return Ask(question); }
// The index of one picked option; -1 when there is none, or `optional` and the player declines.
int AskOne(Question::Kind kind, Player player, std::vector<Option> options, bool optional = false);
// The index of the way to summon `card` that the player picks, by the effects' descriptions. An
// empty effect stands for the ordinary way.
int AskWay(Player player, Card card, const Effects& effects);

// One bit of a zone mask, for `card` to be put in.
Zones AskZone(Player player, Card card, Zones zones);
// The cards in the order that the player gives them.
Cards AskOrder(Player player, Cards cards);

}  // namespace engine
