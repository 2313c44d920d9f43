/*
 * Plays out duels with a Field Spell, the Garden, and two monsters it works with, the Rook and
 * Shatranga. The Garden discards a Spell or Trap, summons one Angelechy monster from the Extra
 * Deck and places another as a Continuous Spell; when a card of the family is destroyed it can
 * take a placed one back and offer to summon it. The Placed fixture prepares the first effect but
 * leaves its activation to the test. PlaceTwoAsSpells skips that effect and places monsters
 * directly, so the return can be tested alone.
 */
#include "families/angelechy.h"
#include "board.h"

namespace {

constexpr Passcode kGarden = 17782288, kRook = 28904860, kShatranga = 42410161;
// Level 2 is what the Garden summons. Tests copy this and set the level to 3 for a monster that
// can be placed but not summoned by it.
const Plain kAngelechy = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO,
                          .setcodes = {SET_ANGELECHY},
                          .attribute = ATTRIBUTE_LIGHT,
                          .race = RACE_FAIRY,
                          .level = 2};

TEST(Angelechy, TheGardenSummonsALevelTwoAndPlacesAnotherAsAContinuousSpell) {
  Board board;
  Card garden = board.Place(me, LOCATION_FZONE, kGarden);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card two = board.Place(me, LOCATION_EXTRA, kAngelechy);
  // One Angelechy monster is not enough: the effect needs one to summon and another to place.
  EXPECT_FALSE(board.CanActivate(garden));
  Plain three = kAngelechy;
  three.level = 3;
  Card other = board.Place(me, LOCATION_EXTRA, three);
  board.Activate(garden).Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(other.IsContinuousSpell() && other.IsFaceup());
  // Being a Continuous Spell must not depend on the card staying face-up.
  Duel::ChangePosition(other, POS_FACEDOWN);
  EXPECT_TRUE(other.IsContinuousSpell());
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_EXTRA, kAngelechy);
  // With a new discard and two more monsters every requirement is met again, so the refusal below
  // is the turn limit.
  board.Place(me, LOCATION_EXTRA, kAngelechy);
  EXPECT_FALSE(board.CanActivate(garden));
}

// The summon from the Extra Deck is declared for no player, whoever uses the garden: here its user
// is the opponent.
TEST(Angelechy, TheGardensSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card garden = board.Place(opponent, LOCATION_FZONE, kGarden);
  board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Card two = board.Place(opponent, LOCATION_EXTRA, kAngelechy);
  Plain three = kAngelechy;
  three.level = 3;
  board.Place(opponent, LOCATION_EXTRA, three);
  board.Activate(garden)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
      .Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE));
}

TEST(Angelechy, TheGardenNeedsASpellOrTrapToDiscard) {
  Board board;
  Card garden = board.Place(me, LOCATION_FZONE, kGarden);
  board.Fill(me, LOCATION_EXTRA, 2, kAngelechy);
  // A card that is neither Spell nor Trap does not pay for the activation; the Trap added below
  // does.
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(garden));
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  EXPECT_TRUE(board.CanActivate(garden));
}

struct Placed {
  Board board;
  Card garden, summoned, placed;

  // A code of 0 means a second plain Angelechy monster. Both are then Level 2 and either could be
  // summoned, so tests use Choose to say which one is.
  explicit Placed(Passcode placed_code = 0) {
    garden = board.Place(me, LOCATION_FZONE, kGarden);
    board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    summoned = board.Place(me, LOCATION_EXTRA, kAngelechy);
    placed = placed_code ? board.Place(me, LOCATION_EXTRA, placed_code)
                         : board.Place(me, LOCATION_EXTRA, kAngelechy);
  }
};

TEST(Angelechy, TheGardenReturnsAPlacedMonsterAfterADestructionAndMaySummonIt) {
  for (bool summon : {true, false}) {
    Placed p;
    p.board.Activate(p.garden).Choose(p.summoned).Resolve();
    ASSERT_TRUE(p.placed.IsLocation(LOCATION_SZONE));
    // The effect draws a card after the destruction, so the destruction is not the last thing to
    // happen. The Garden must be offered its trigger all the same.
    Play play = p.board
                    .Do(opponent,
                        [summoned = p.summoned](const Call&) {
                          Duel::Destroy(summoned, REASON_EFFECT);
                          Duel::Draw(opponent, 1, REASON_EFFECT);
                        })
                    .Trigger(p.garden)
                    .Choose(p.placed);
    (summon ? play.Yes() : play.No()).Resolve();
    // Answering No still returns the monster to the Extra Deck; it refuses just the summon that
    // follows.
    EXPECT_TRUE(p.placed.IsLocation(summon ? LOCATION_MZONE : LOCATION_EXTRA));
  }
  Placed p;
  p.board.Activate(p.garden).Choose(p.summoned).Resolve();
  // Declining the trigger itself, unlike answering No later, leaves the monster placed as a Spell.
  p.board.Destroy(opponent, p.summoned).Decline(p.garden).Resolve();
  EXPECT_TRUE(p.placed.IsLocation(LOCATION_SZONE));
}

TEST(Angelechy, TheRookPlacedAsASpellPlacesItsPartnerAndShieldsTheOthers) {
  Placed p(kRook);
  Card shatranga = p.board.Place(me, LOCATION_EXTRA, kShatranga);
  p.board.Activate(p.garden).Choose(p.summoned).Choose(p.placed).Trigger(p.placed).Resolve();
  EXPECT_TRUE(p.placed.IsLocation(LOCATION_SZONE) && shatranga.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(shatranga.IsContinuousSpell());
  // The Rook's protection holds here, so nothing is destroyed and there is no Garden trigger to
  // decline.
  p.board.Destroy(opponent, p.summoned).Resolve();
  EXPECT_TRUE(p.summoned.IsOnField());
  // The Rook does not protect itself. Once it is gone, the same monster can be destroyed below.
  p.board.Destroy(opponent, p.placed).Decline(p.garden).Resolve();
  EXPECT_TRUE(p.placed.IsLocation(LOCATION_GRAVE));
  p.board.Destroy(me, p.summoned).Decline(p.garden).Resolve();
  EXPECT_TRUE(p.summoned.IsLocation(LOCATION_GRAVE));
}

TEST(Angelechy, TheRookMayDeclineToPlaceItsPartner) {
  Placed p(kRook);
  Card shatranga = p.board.Place(me, LOCATION_EXTRA, kShatranga);
  p.board.Activate(p.garden).Choose(p.summoned).Choose(p.placed).Decline(p.placed).Resolve();
  EXPECT_TRUE(shatranga.IsLocation(LOCATION_EXTRA));
}

TEST(Angelechy, TheRookPlacesItsPartnerOnlyIntoAZoneOfItsOwn) {
  Placed p(kRook);
  Card shatranga = p.board.Place(me, LOCATION_EXTRA, kShatranga);
  // Four of five zones are filled. The Rook takes the last, so its partner has nowhere to go and
  // the effect must not be offered.
  p.board.Fill(me, LOCATION_SZONE, 4);
  p.board.Activate(p.garden).Choose(p.summoned).Choose(p.placed).NeverOffering(p.placed).Resolve();
  EXPECT_TRUE(p.placed.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(shatranga.IsLocation(LOCATION_EXTRA)) << "the opponent's free zones do not count";
}

TEST(Angelechy, TheRookBanishesACardInItsColumnOnEitherSide) {
  Board board;
  Card rook = board.Place(me, LOCATION_MZONE, kRook, {.sequence = 2});
  Card second = board.Place(me, LOCATION_MZONE, kRook, {.sequence = 3});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
  Card mine =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, {.sequence = 2});
  // Each player's zones are numbered from that player's own side, so opposing zone 1 faces zone 3
  // (4 - 1). This monster is outside the first Rook's column but inside the second's.
  board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 1});
  board.Activate(rook).Offering({theirs, mine}).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  // Both Rooks still have a card in their column, the Spell for the first and the opposing monster
  // for the second, so the turn limit on the name refuses them.
  EXPECT_FALSE(board.CanActivate(rook));
  EXPECT_FALSE(board.CanActivate(second));
}

// The Rook names its user as the player of the banishment that it declares.
TEST(Angelechy, TheRookDeclaresItsBanishmentForItsUser) {
  Board board({.turn_player = opponent});
  Card rook = board.Place(opponent, LOCATION_MZONE, kRook, {.sequence = 2});
  Card theirs = board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  board.Activate(rook)
      .Choose(theirs)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_REMOVE, theirs, opponent); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
}

// Two Angelechy monsters of the Extra Deck, placed in your Spell & Trap Zone as Continuous Spells.
Group PlaceTwoAsSpells(Board& board) {
  // Going through the family's helper leaves the Garden's own activation and its discard out of
  // the setup.
  Group placed = board.Fill(me, LOCATION_EXTRA, 2, kAngelechy);
  board
      .Do(me,
          [=](const Call& call) {
            for (Card c : placed) angelechy::PlaceAsContinuousSpell(call.Handler(), me, c);
          })
      .Resolve();
  return placed;
}

TEST(Angelechy, TheGardenDoesNotOfferTheSummonWithoutAZoneForIt) {
  Board board;
  Card garden = board.Place(me, LOCATION_FZONE, kGarden);
  board.Fill(me, LOCATION_MZONE, 5);
  board.Fill(me, LOCATION_EMZONE, 1);
  Group placed = PlaceTwoAsSpells(board);
  // Five main zones and one Extra Monster Zone are taken. The assertion confirms that no zone is
  // left before the test relies on it.
  ASSERT_EQ(Duel::GetLocationCountFromEx(me, {}, placed[1]), 0);
  // No Yes or No follows, because the question is not asked; the monster just goes back to the
  // Extra Deck. The destroyed card here is itself one placed as a Spell.
  board.Destroy(opponent, placed[0]).Trigger(garden).Choose(placed[1]).Resolve();
  EXPECT_TRUE(placed[1].IsLocation(LOCATION_EXTRA));
}

TEST(Angelechy, TheGardensReturnIsOncePerChainButNotOncePerTurn) {
  Board board;
  Card garden = board.Place(me, LOCATION_FZONE, kGarden);
  Group mine = board.Fill(me, LOCATION_MZONE, 3, kAngelechy);
  Group placed = PlaceTwoAsSpells(board);
  board
      .Do(opponent,
          [=](const Call&) {
            // Two separate destructions in one effect could each set off the Garden, but a single
            // monster returns in that chain.
            Duel::Destroy(mine[0], REASON_EFFECT);
            Duel::Destroy(mine[1], REASON_EFFECT);
          })
      .Trigger(garden)
      .Choose(placed[0])
      .No()
      .Resolve();
  EXPECT_TRUE(placed[0].IsLocation(LOCATION_EXTRA) && placed[1].IsLocation(LOCATION_SZONE));
  // A new chain in the same turn returns the other placed monster, so the limit belongs to the
  // chain and not to the turn.
  board.Destroy(opponent, mine[2]).Trigger(garden).No().Resolve();
  EXPECT_TRUE(placed[1].IsLocation(LOCATION_EXTRA));
}

}  // namespace
