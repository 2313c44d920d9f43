/*
 * Plays out small duels to pin down a Spell that banishes and resummons Link Monsters, and a Link
 * Monster with two alternative destruction effects. Each scenario builds its own Board, places
 * cards, scripts a play as a chain of answers ending in Resolve, then reads back where the cards
 * ended up. Duel functions take no board argument, so they speak for a current duel shared with
 * the Board. Refusals are mostly tested with everything else the effect needs in place, so that
 * just one rule can explain them.
 */
#include "board.h"

namespace {

constexpr Passcode kReset = 27157996, kLink = 30118200;

constexpr Lying At(int sequence) { return {.sequence = sequence}; }

// The Link Rating travels in the level field. With the default markers the monster points nowhere,
// so it cannot be co-linked by accident.
Plain LinkMember(LinkMarker markers = LINK_MARKER_NONE, int rating = 1) {
  return {.type = TYPE_LINK | TYPE_EFFECT,
          .setcodes = {SET_APPLIANCER},
          .level = rating,
          .markers = markers};
}

// ---- The Spell

TEST(Appliancer, TheSpellBanishesTheMainZoneLinksAndSummonsAsManyOfTheBanished) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kReset);
  Card copy = board.Place(me, LOCATION_HAND, kReset);
  Card main = board.Place(me, LOCATION_MZONE, LinkMember());
  Card extra = board.Place(me, LOCATION_EMZONE, LinkMember(), At(0));
  Card plain = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_APPLIANCER}});
  Card stranger = board.Place(me, LOCATION_MZONE, {.type = TYPE_LINK, .level = 1});
  Card earlier = board.Place(me, LOCATION_REMOVED, LinkMember());
  // A second banished Link makes the choice a real one: two could return, but one was banished by
  // the spell, so one comes back.
  board.Place(me, LOCATION_REMOVED, LinkMember());
  board.Activate(card).Yes().Choose(earlier).Resolve();  // only 1: only 1 was banished
  EXPECT_TRUE(main.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(extra.IsOnField() && plain.IsOnField() && stranger.IsOnField());
  EXPECT_TRUE(earlier.IsLocation(LOCATION_MZONE) && earlier.IsControler(me));
  // The resummoned Link stands in the Main Monster Zone, so the copy would have something to
  // banish; what stops it is the limit per turn.
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Appliancer, TheSpellMayKeepTheBanishedAway) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kReset);
  EXPECT_FALSE(board.CanActivate(card));
  Card main = board.Place(me, LOCATION_MZONE, LinkMember());
  board.Activate(card).No().Resolve();
  EXPECT_TRUE(main.IsLocation(LOCATION_REMOVED));
}

TEST(Appliancer, TheSpellReturnsFromTheGraveyardForAnotherAppliancerSpellOrTrap) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kReset);
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_APPLIANCER}});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  // Each card here meets half of the cost: one has the set code but is no Spell or Trap, the other
  // is a Trap without the set code.
  EXPECT_FALSE(board.CanActivate(card));
  Card trap = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_APPLIANCER}});
  Card copy = board.Place(me, LOCATION_GRAVE, kReset);
  // This Trap stays behind after the first is banished, so the copy still has a cost to pay when
  // it is refused.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_APPLIANCER}});
  board.Activate(card).Choose(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(card, opponent));
  EXPECT_FALSE(board.CanActivate(copy));

  Board gone;
  Card banished = gone.Place(me, LOCATION_GRAVE, kReset);
  gone.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_APPLIANCER}});
  // The card is banished between activation and resolution, so it neither returns to the hand nor
  // gets shown.
  gone.Activate(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(gone.WasShown(banished));

  Board fresh;  // not in the turn it was sent to the Graveyard
  Card spell = fresh.Place(me, LOCATION_HAND, kReset);
  fresh.Place(me, LOCATION_MZONE, LinkMember());
  fresh.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_APPLIANCER}});
  fresh.Activate(spell).No().Resolve();
  ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(fresh.CanActivate(spell));
  fresh.EndTurn().Resolve();
  // The first turn end passes play to the opponent and the second brings it back to me.
  fresh.EndTurn().Resolve();
  EXPECT_TRUE(fresh.CanActivate(spell));
}

// ---- The Link Monster

TEST(Appliancer, TheLinkAttacksDirectlyOnlyWhileNotCoLinked) {
  for (bool colinked : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kLink, At(1));
    // From zone 2 the left marker points at zone 1, where the tested card stands; co-linking needs
    // both cards to point at each other.
    if (colinked) board.Place(me, LOCATION_MZONE, LinkMember(LINK_MARKER_LEFT), At(2));
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // Effect 1 is paid for with a hand card, so it needs one here; effect 0 depends on the co-link
    // alone.
    board.Place(me, LOCATION_HAND);
    EXPECT_EQ(board.CanActivate(card, 0), colinked);
    EXPECT_TRUE(board.CanActivate(card, 1));
    EXPECT_EQ(static_cast<bool>(card.IsHasEffect(EFFECT_DIRECT_ATTACK)), !colinked);
    if (colinked) continue;
    board.Attack(card).Resolve();
    // 8000 - 6400 = 1600 came through directly, past a monster of 3000 ATK.
    EXPECT_EQ(Duel::GetLP(opponent), 6400);
    EXPECT_TRUE(theirs.IsOnField());
  }
}

TEST(Appliancer, TheLinkDestroysAMainZoneMonsterOrForAHandCardAnyCardAndOnlyOneOfThem) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kLink, At(1));
  board.Place(me, LOCATION_MZONE, LinkMember(LINK_MARKER_LEFT), At(2));
  Card extra = board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION}, At(0));
  Card main = board.Place(opponent, LOCATION_MZONE);
  board.Activate(card, 0).Offering({main}).Choose(main).Resolve();
  EXPECT_TRUE(main.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(extra.IsOnField());
  board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_MZONE);
  // A hand card and a new target are ready for both effects, so the use of effect 0 has also spent
  // effect 1.
  EXPECT_FALSE(board.CanActivate(card, 0) || board.CanActivate(card, 1));

  Board other;
  Card link = other.Place(me, LOCATION_MZONE, kLink);
  Card discard = other.Place(me, LOCATION_HAND);
  Card spell = other.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  other.Activate(link, 1).Choose(spell).Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(Appliancer, TheLinkCannotBeLinkMaterialInTheTurnOfItsLinkSummon) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kLink);
  Card material = board.Place(me, LOCATION_MZONE, LinkMember(LINK_MARKER_NONE, 2));
  board.SpecialSummon(card).Choose(material).Resolve();
  // The restriction hangs on a proper Link Summon, so the checks below mean nothing unless this
  // holds.
  ASSERT_TRUE(card.IsLinkSummoned());
  EXPECT_FALSE(card.IsCanBeLinkMaterial());
  board.EndTurn().Resolve();
  EXPECT_TRUE(card.IsCanBeLinkMaterial());
}

}  // namespace
