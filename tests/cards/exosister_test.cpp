/*
 * Checks a monster that joins its allies from the hand and turns into an Xyz monster, and a trap
 * that banishes and then offers a follow-up. Both depend on face-up Exosisters, so plain cards
 * with that setcode stand in as allies and the refusal tests spoil one condition at a time.
 * PlaceExosisterXyz supplies the Extra Deck monster and EmptyMyGraveyard the Graveyard move that
 * the monster's trigger answers to.
 */
#include "board.h"

namespace {

constexpr Passcode kSister = 16474916, kTrap = 197042, kPartner = 43863925;
const Plain kExosister = {.setcodes = {SET_EXOSISTER}};

// An Exosister Xyz monster of 2 Level 4 monsters, in my Extra Deck.
Card PlaceExosisterXyz(Board& board, std::vector<Archetype> setcodes = {SET_EXOSISTER}) {
  // Passing an empty setcodes list gives a decoy that differs from the real target only in lacking
  // the Exosister setcode.
  Card xyz = board.Place(me, LOCATION_EXTRA,
                         {.type = TYPE_MONSTER | TYPE_XYZ, .setcodes = setcodes, .level = 4});
  // A plain card has no summoning procedure of its own. Without this one it could not be Xyz
  // Summoned with Level 4 materials.
  Xyz::AddProcedure(xyz, {.level = 4});
  return xyz;
}

void EmptyMyGraveyard(const Call& call) {
  Duel::SendtoHand(Duel::GetFieldGroup(call.Opponent(), LOCATION_GRAVE), REASON_EFFECT);
}

TEST(Exosister, TheSisterJoinsAFaceupExosister) {
  for (bool partner : {false, true}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kExosister);
    if (partner) board.Place(me, LOCATION_MZONE, kPartner);
    Card sister = board.Place(me, LOCATION_HAND, kSister);
    board.Activate(sister).Resolve();
    EXPECT_TRUE(sister.IsLocation(LOCATION_MZONE));
    // The partner adds 800 to the starting 8000. Without it the summon still works but no LP are
    // gained.
    EXPECT_EQ(Duel::GetLP(me), partner ? 8800 : 8000);
    // A fresh copy is refused although the face-up Exosister is still there, so the limit holds
    // for all copies in the turn.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSister)));
  }
}

TEST(Exosister, TheSisterNeedsAFaceupExosister) {
  // One row has the setcode but is face-down; the other is face-up but lacks the setcode.
  for (auto [plain, position] :
       {std::pair(kExosister, POS_FACEDOWN_DEFENSE), {Plain{}, POS_FACEUP_ATTACK}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, plain, {.position = position});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSister)));
  }
}

// A face-up specific card of the opponent's gives no LP.
TEST(Exosister, TheSistersLifePointsNeedMyOwnPartner) {
  Board board;
  board.Place(me, LOCATION_MZONE, kExosister);
  board.Place(opponent, LOCATION_MZONE, kPartner);
  board.Activate(board.Place(me, LOCATION_HAND, kSister)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// Whatever the opponent takes out of a Graveyard, mine included.
TEST(Exosister, TheSisterBecomesAnXyzWhenTheOpponentEmptiesAGraveyard) {
  Board board({.turn_player = opponent});
  Card sister = board.Place(me, LOCATION_MZONE, kSister);
  Card xyz = PlaceExosisterXyz(board);
  // Without the setcode this Xyz must not be used, so the sister has a single legal choice and
  // none is scripted.
  PlaceExosisterXyz(board, {});
  board.Place(me, LOCATION_GRAVE);
  board.Do(opponent, EmptyMyGraveyard).Trigger(sister).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && xyz.IsXyzSummoned());
  // The sister must end up as material under the Xyz monster, not merely leave the field.
  EXPECT_TRUE(xyz.GetOverlayGroup().IsContains(sister));
}

TEST(Exosister, TheSisterIgnoresMyOwnGraveyardMoves) {
  Board board;
  Card sister = board.Place(me, LOCATION_MZONE, kSister);
  // An Xyz is ready in the Extra Deck, so the missing offer comes from my having made the move and
  // not from a lack of targets.
  PlaceExosisterXyz(board);
  board.Place(opponent, LOCATION_GRAVE);
  board.Do(me, EmptyMyGraveyard).NeverOffering(sister).Resolve();
}

TEST(Exosister, TheSisterStaysWhenItWasTurnedFaceDown) {
  Board board({.turn_player = opponent});
  Card sister = board.Place(me, LOCATION_MZONE, kSister);
  Card xyz = PlaceExosisterXyz(board);
  board.Place(me, LOCATION_GRAVE);
  // The trigger is already on the chain when the sister is turned face-down, so the effect has to
  // check her again at resolution.
  board.Do(opponent, EmptyMyGraveyard)
      .Trigger(sister)
      .Meanwhile([&] { Duel::ChangePosition(sister, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
}

TEST(Exosister, TheTrapBanishesAndThenXyzSummons) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Group sisters =
      board.Place(me, LOCATION_MZONE, kExosister) + board.Place(me, LOCATION_MZONE, kExosister);
  Card xyz = PlaceExosisterXyz(board);
  Card victim = board.Place(opponent, LOCATION_GRAVE);
  // The answers run in order: the card to banish, Yes to the follow-up, the option for an Xyz
  // Summon, and then both materials.
  board.Activate(trap)
      .Choose(victim)
      .Yes()
      .Option(aux::Stringid(kTrap, 2))
      .Choose(sisters)
      .Resolve();
  // 8000 less a cost of 800.
  EXPECT_EQ(Duel::GetLP(me), 7200);
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && xyz.IsXyzSummoned());
}

// The second banish is open only after an Xyz Summon this turn.
TEST(Exosister, TheTrapBanishesAgainAfterAnXyzSummon) {
  for (bool summoned : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card xyz = board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_MONSTER | TYPE_XYZ, .setcodes = {SET_EXOSISTER}});
    // Both passes put the same monster on the field and differ only in the summon type, so the
    // type alone decides whether the second banish opens.
    board
        .SummonByEffect(
            xyz, {.type = summoned ? SUMMON_TYPE_XYZ : SUMMON_TYPE_NONE, .ignore_conditions = true})
        .Resolve();
    Card victim = board.Place(opponent, LOCATION_MZONE);
    Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    // The play is kept in a variable because its script differs: without an Xyz Summon no question
    // is asked, so Yes would have nothing to answer.
    Play play = board.Activate(trap).Choose(victim);
    if (summoned) {
      play.Yes().Choose(second).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(second.IsLocation(LOCATION_REMOVED), summoned);
  }
}

TEST(Exosister, TheTrapNeedsOnlyFaceupExosisters) {
  for (auto [plain, position] :
       {std::pair(Plain{}, POS_FACEUP_ATTACK), {kExosister, POS_FACEDOWN_DEFENSE}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    // One proper Exosister is present in both rows. The other monster spoils the condition, which
    // shows that one ally is not enough.
    board.Place(me, LOCATION_MZONE, kExosister);
    board.Place(me, LOCATION_MZONE, plain, {.position = position});
    board.Place(opponent, LOCATION_GRAVE);
    EXPECT_FALSE(board.CanActivate(trap));
  }
  // With no monsters at all, none breaks the rule, but the trap must still be refused: it needs at
  // least one Exosister.
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(opponent, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(Exosister, TheTrapIsActivatedOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kTrap);
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_MZONE, kExosister);
  // Two cards, so one is left to banish after the first trap. The second trap is then refused by
  // the turn limit and not for want of a target.
  board.Fill(opponent, LOCATION_GRAVE, 2);
  board.Activate(first).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

}  // namespace
