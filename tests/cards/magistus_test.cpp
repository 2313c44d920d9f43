/*
 * Plays short scripted duels around one Link monster: what it may be summoned with, what it equips
 * and how the equipped card comes back. A test places cards on a new Board, then one chained call
 * drives the duel up to Resolve. The order of the calls is the order of events: materials first,
 * then the trigger, its target and the choice made on resolution.
 */
#include "board.h"

namespace {

constexpr Passcode kLink = 20714553;

const Plain kMagistus = {.type = TYPE_EFFECT, .setcodes = {SET_MAGISTUS}, .race = RACE_SPELLCASTER};
const Plain kCaster = {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER};

TEST(Magistus, TheLinkNeedsALevelFourSpellcaster) {
  for (auto [level, race, can] : {std::tuple(4, RACE_SPELLCASTER, true),
                                  {3, RACE_SPELLCASTER, false},
                                  {4, RACE_WARRIOR, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    board.Place(me, LOCATION_MZONE, {.race = race, .level = level});
    // The second material has no stated race, and the Warrior case shows that it does not meet the
    // Spellcaster requirement by itself.
    board.Place(me, LOCATION_MZONE);
    EXPECT_EQ(board.CanSpecialSummon(link), can) << level;
  }
}

TEST(Magistus, TheLinkEquipsASpellcasterToAMagistusAndTakesItBack) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card first = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  Card second = board.Place(me, LOCATION_MZONE);
  Card host = board.Place(me, LOCATION_MZONE, kMagistus);
  Card caster = board.Place(me, LOCATION_REMOVED, kCaster);
  // The face-down banished Spellcaster and the non-Spellcaster in the Graveyard must stay out of
  // the offer; `first` joins it because the Link Summon sent it to the Graveyard.
  board.Place(me, LOCATION_REMOVED, kCaster, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  board.SpecialSummon(link)
      .Choose({first, second})
      .Trigger(link)
      .Choose({host})
      .Offering({caster, first})
      .Choose({caster})
      .Resolve();
  EXPECT_EQ(caster.GetEquipTarget(), host);
  EXPECT_FALSE(board.CanActivate(link, 1));  // one of the two a turn
  board.EndTurn().Resolve();
  // The opponent's empty effect opens a chain, giving the link something to answer in the
  // opponent's turn.
  board.Do(opponent, [](const Call&) {}).By(me).Respond(link, 1).Choose({caster}).Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_HAND));
}

// Summoned otherwise than by Link Summon, it equips nothing.
// The equipped Spellcaster, chosen at resolution, is declared for no player.
TEST(Magistus, TheLinksEquipIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card link = board.Place(opponent, LOCATION_EXTRA, kLink);
  Card first = board.Place(opponent, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
  Card second = board.Place(opponent, LOCATION_MZONE);
  Card host = board.Place(opponent, LOCATION_MZONE, kMagistus);
  board.Place(opponent, LOCATION_GRAVE, kCaster);
  board.SpecialSummon(link)
      .Choose({first, second})
      .Trigger(link)
      .Choose({host})
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_EQUIP, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED);
      })
      .ChooseAny()
      .Resolve();
}

TEST(Magistus, TheLinksEquipNeedsALinkSummon) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, kLink);
  board.Place(me, LOCATION_MZONE, kMagistus);
  board.Place(me, LOCATION_GRAVE, kCaster);
  // The link never had a proper summon, so the revive limit is waived; if it stayed in the
  // Graveyard, the missing offer would prove nothing.
  board.SummonByEffect(link, {.ignore_revive_limit = true}).NeverOffering(link).Resolve();
}

}  // namespace
