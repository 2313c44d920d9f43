/*
 * Plays one card through its two effects on a simulated Board: its summon from the hand, and the
 * revival it offers after serving as Link material. A scenario places cards, starts a summon,
 * scripts the player's answers in order and runs it with Resolve, after which the places of the
 * cards are read. Several cards placed without a variable are lures that must not be offered.
 */
#include "board.h"

namespace {

constexpr Passcode kStalker = 26548709;

TEST(Ragnaraika, TheStalkerReturnsABanishedInsectPlantOrReptileToTheBottomOfTheDeck) {
  Board board;
  Card stalker = board.Place(me, LOCATION_HAND, kStalker);
  Card copy = board.Place(me, LOCATION_HAND, kStalker);
  Card insect = board.Place(me, LOCATION_REMOVED, {.race = RACE_INSECT});
  Card reptile = board.Place(me, LOCATION_REMOVED, {.race = RACE_REPTILE});
  // These three fail on one point each: face-down, the wrong race, the opponent's card.
  board.Place(me, LOCATION_REMOVED, {.race = RACE_PLANT}, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, {.race = RACE_WARRIOR});
  board.Place(opponent, LOCATION_REMOVED, {.race = RACE_INSECT});
  board.SpecialSummon(stalker).Offering({insect, reptile}).Choose({insect}).Resolve();
  EXPECT_TRUE(stalker.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(insect.IsLocation(LOCATION_DECK));
  EXPECT_EQ(insect.GetSequence(), 0);  // the bottom
  // The Reptile is still banished and could be returned, so the limit per turn is what stops the
  // second copy.
  EXPECT_FALSE(board.CanSpecialSummon(copy));
}

// A Link monster of those set codes, Link Summoned from one monster.
Card LinkInExtra(Board& board, std::vector<Archetype> setcodes) {
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_EFFECT | TYPE_LINK,
                           .setcodes = setcodes,
                           .level = 1,
                           .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  return link;
}

TEST(Ragnaraika, TheStalkerRevivesASmallInsectPlantOrReptileForARagnaraikaLink) {
  Board board;
  Card stalker = board.Place(me, LOCATION_MZONE, kStalker);
  Card plant = board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 4});
  // Level 4 is accepted and 5 is not; the Warrior and the second copy of the card are left out as
  // well.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 5});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR, .level = 2});
  board.Place(me, LOCATION_GRAVE, kStalker);
  Card link = LinkInExtra(board, {SET_RAGNARAIKA});
  board.SpecialSummon(link)
      .Choose(stalker)
      .Trigger(stalker)
      .Offering({plant})
      .Choose({plant})
      .Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(plant.GetPosition(), POS_FACEUP_DEFENSE);
  // Once per turn by name: a second copy used for another such Link Summon is not offered.
  Card second = board.Place(me, LOCATION_MZONE, kStalker);
  // A fitting target is at hand, so the lack of one cannot explain the silence.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_REPTILE, .level = 3});
  board.SpecialSummon(LinkInExtra(board, {SET_RAGNARAIKA}))
      .Choose(second)
      .NeverOffering(second)
      .Resolve();
}

TEST(Ragnaraika, TheStalkerAnswersNoOtherLinkAndNoSynchro) {
  {
    Board board;
    Card stalker = board.Place(me, LOCATION_MZONE, kStalker);
    board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 4});
    // No set code: the revival target is there, so the Link monster itself is what fails.
    Card link = LinkInExtra(board, {});
    board.SpecialSummon(link).Choose(stalker).NeverOffering(stalker).Resolve();
  }
  Board board;
  Card stalker = board.Place(me, LOCATION_MZONE, kStalker);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_PLANT, .level = 4});
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 2});
  // Level 6 is the tuner's 2 plus 4 for the stalker. The set code fits here, so the kind of summon
  // decides.
  Card synchro =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_RAGNARAIKA}, .level = 6});
  Synchro::AddProcedure(synchro);
  board.SpecialSummon(synchro).Choose({tuner, stalker}).NeverOffering(stalker).Resolve();
}

}  // namespace
