/*
 * Turns the engine's values into the words of the log, with one Describe overload for each kind of
 * value. Log, in the header, picks the overload for each part and joins the texts, and does so
 * only while the game is logging. Groups and effects are built from the texts of cards and
 * numbers, while locations, positions and phases are looked up in word tables.
 */
#include "log.h"

#include "constant_names.h"

namespace engine {
namespace {

template <class T, std::size_t N>
std::string Word(T value, const std::pair<T, const char*> (&words)[N]) {
  // The whole value must match, not single bits, so a combination without its own entry falls
  // through to NameOf.
  for (auto [known, word] : words) {
    if (known == value) return word;
  }
  return NameOf(value);
}

}  // namespace

std::string Describe(Card card) {
  if (!card) return "no card";
  return std::to_string(card->printed.code) + "#" + std::to_string(card->serial);
}

std::string Describe(const Group& cards) {
  std::string text;
  // No card's text is empty, so only the first one goes without a comma.
  for (Card card : cards) text += (text.empty() ? "" : ", ") + Describe(card);
  return text.empty() ? "no cards" : text;
}

std::string Describe(Effect effect) {
  if (!effect) return "no effect";
  if (!effect->owner) return "a rule of the duel";
  int number = 1;
  // The number is the effect's place in its bearer's list, counted from 1: the third is "effect 3
  // of" that card. Without a bearer the list is empty, and the owner is named instead.
  for (Effect other : effect->bearer ? effect->bearer->effects : Effects()) {
    if (other == effect) return "effect " + Describe(number) + " of " + Describe(effect->bearer);
    ++number;
  }
  return "an effect of " + Describe(effect->owner);
}

std::string Describe(Player player) {
  if (player.IsReal()) return "P" + std::to_string(player.Index() + 1);
  return player == PLAYER_NONE ? "nobody" : "both players";
}

std::string Describe(Location location) {
  return Word(location, {{LOCATION_DECK, "Deck"},
                         {LOCATION_HAND, "hand"},
                         {LOCATION_MZONE, "Monster Zone"},
                         {LOCATION_SZONE, "Spell & Trap Zone"},
                         {LOCATION_GRAVE, "Graveyard"},
                         {LOCATION_REMOVED, "banishment"},
                         {LOCATION_EXTRA, "Extra Deck"},
                         {LOCATION_OVERLAY, "Xyz materials"},
                         {LOCATION_FZONE, "Field Zone"},
                         {LOCATION_PZONE, "Pendulum Zone"}});
}

std::string Describe(Position position) {
  return Word(position, {{POS_FACEUP_ATTACK, "Attack Position"},
                         {POS_FACEUP_DEFENSE, "Defense Position"},
                         {POS_FACEDOWN_ATTACK, "face-down Attack Position"},
                         {POS_FACEDOWN_DEFENSE, "face-down Defense Position"},
                         {POS_FACEUP, "face-up"},
                         {POS_FACEDOWN, "face-down"}});
}

std::string Describe(Phase phase) {
  return Word(phase, {{PHASE_DRAW, "Draw Phase"},
                      {PHASE_STANDBY, "Standby Phase"},
                      {PHASE_MAIN1, "Main Phase 1"},
                      {PHASE_BATTLE_START, "Battle Phase"},
                      {PHASE_BATTLE_STEP, "Battle Step"},
                      {PHASE_DAMAGE, "Damage Step"},
                      {PHASE_DAMAGE_CAL, "damage calculation"},
                      {PHASE_BATTLE, "end of the Battle Phase"},
                      {PHASE_MAIN2, "Main Phase 2"},
                      {PHASE_END, "End Phase"}});
}

}  // namespace engine
