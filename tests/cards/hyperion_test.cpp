#include <algorithm>

#include "board.h"

namespace {

constexpr Passcode kSpell = 26684111;
constexpr Passcode kLister = 12171659;  // any monster of the database

// The monster here does nothing but name the Field Spell.
Module LoadLister() { return {.id = kLister, .listed_names = {CARD_SANCTUARY_SKY}}; }

// The Spell's own script, and the lister's.
std::span<const ScriptEntry> Scripts() {
  static const std::vector<ScriptEntry> scripts = [] {
    std::vector<ScriptEntry> chosen = {{kLister, LoadLister}};
    for (const ScriptEntry& entry : BundledScripts()) {
      if (entry.code == kSpell) chosen.push_back(entry);
    }
    std::ranges::sort(chosen, {}, &ScriptEntry::code);
    return chosen;
  }();
  return scripts;
}

const Plain kHyperion = {.setcodes = {SET_HYPERION}};
const Plain kAgent = {.setcodes = {SET_THE_AGENT}};

// The Field Spell activated from the Deck leaves it in force, so the gain is offered: 500 for each
// Hyperion and The Agent monster.
TEST(Hyperion, TheSpellActivatesTheFieldSpellAndGains500ForEachHyperionAndAgent) {
  Board board({.scripts = Scripts()});
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card sky = board.Place(me, LOCATION_DECK, CARD_SANCTUARY_SKY);
  Activation(sky).Register();
  board.Fill(me, LOCATION_MZONE, 2, kHyperion);
  board.Place(me, LOCATION_MZONE, kAgent);
  board.Place(me, LOCATION_MZONE, kHyperion, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(spell).Yes().Resolve();
  EXPECT_TRUE(sky.IsLocation(LOCATION_FZONE));
  EXPECT_EQ(Duel::GetLP(me), 9500);
  board.Place(me, LOCATION_DECK, kLister);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpell)));
}

// A searched monster that lists it gains only while the Field Spell is somewhere on a field or in a
// Graveyard.
TEST(Hyperion, TheSpellSearchesAMonsterThatListsTheFieldSpell) {
  for (bool sky : {true, false}) {
    Board board({.scripts = Scripts()});
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    Card searched = board.Place(me, LOCATION_DECK, kLister);
    board.Place(me, LOCATION_MZONE, kHyperion);
    if (sky) board.Place(opponent, LOCATION_GRAVE, CARD_SANCTUARY_SKY);
    Play play = board.Activate(spell);
    if (sky) {
      play.No().Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(searched, opponent));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Hyperion, TheSpellFromTheGraveyardSavesAListingMonsterFromBattleOnly) {
  Board board({.turn_player = opponent, .scripts = Scripts()});
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  Card boss = board.Place(me, LOCATION_MZONE, kLister);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Attack(attacker, boss).By(me).Yes().Resolve();
  EXPECT_TRUE(boss.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  // A second copy does not save it again that turn.
  Card copy = board.Place(me, LOCATION_GRAVE, kSpell);
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Attack(second, boss).Resolve();
  EXPECT_TRUE(boss.IsLocation(LOCATION_GRAVE) && copy.IsLocation(LOCATION_GRAVE));

  Board effect({.scripts = Scripts()});
  Card other = effect.Place(me, LOCATION_GRAVE, kSpell);
  Card listed = effect.Place(me, LOCATION_MZONE, kLister);
  effect.Destroy(opponent, listed).Resolve();
  EXPECT_TRUE(listed.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));

  Board plain({.turn_player = opponent, .scripts = Scripts()});
  Card third = plain.Place(me, LOCATION_GRAVE, kSpell);
  Card hyperion = plain.Place(me, LOCATION_MZONE, kHyperion);
  Card strong = plain.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  plain.Attack(strong, hyperion).Resolve();
  EXPECT_TRUE(hyperion.IsLocation(LOCATION_GRAVE) && third.IsLocation(LOCATION_GRAVE));
}

// The Spell's possible search is chosen at resolution and declared for no player, and its possible
// gain for its player: here the opponent.
TEST(Hyperion, TheSpellsSearchIsDeclaredForNoPlayerAndItsGainForItsPlayer) {
  Board board({.turn_player = opponent, .scripts = Scripts()});
  Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
  board.Place(opponent, LOCATION_DECK, kLister);
  board.Place(opponent, LOCATION_MZONE, kHyperion);
  board.Activate(spell)
      .Inspect([] {
        ExpectPossiblyDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
        std::optional<OperationInfo> gain = Duel::GetPossibleOperationInfo(1, CATEGORY_RECOVER);
        ASSERT_TRUE(gain.has_value());
        EXPECT_EQ(gain->player, opponent);
        EXPECT_EQ(gain->count, 1);
        EXPECT_EQ(gain->param, 500);
      })
      .Resolve();
}

}  // namespace
