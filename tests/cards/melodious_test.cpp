/*
 * Checks four cards in scripted duels: a Spell on the field that raises attack and fuses, the
 * Fusion Monster it brings out, and two monsters that can Special Summon themselves from the hand.
 * Each scene sets up its own Board, lists the expected choices in order up to Resolve, and then
 * reads locations, positions and attack. Many scenes add a card that fails one condition, or meet
 * all conditions but one, so that a refusal has a single cause.
 */
#include "board.h"

namespace {

constexpr Passcode kStage = 11493868, kSolo = 14763299, kDuo = 16021142, kFusion = 24672164;

const Plain kMelodious = {.type = TYPE_EFFECT, .setcodes = {SET_MELODIOUS}, .race = RACE_FAIRY};
const Plain kMaestra = {
    .type = TYPE_EFFECT, .setcodes = {SET_MELODIOUS_MAESTRA}, .race = RACE_FAIRY, .level = 8};

TEST(Melodious, TheStageRaisesAMelodiousUntilYourNextStandbyPhase) {
  Board board;
  Card stage = board.Place(me, LOCATION_SZONE, kStage, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, kMelodious);
  board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, kMelodious);
  board.Activate(stage, 0).Choose({monster}).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1800);
  EXPECT_FALSE(board.CanActivate(stage, 0));
  // The first EndTurn leads into the opponent's turn, where the raise of 800 on the default 1000
  // still holds. The second leads into mine, whose Standby Phase ends it.
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), 1800);
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), 1000);
}

TEST(Melodious, TheStageThatLeftRaisesNothing) {
  Board board;
  Card stage = board.Place(me, LOCATION_SZONE, kStage, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, kMelodious);
  // Meanwhile acts after the activation and before the resolution, so the Spell is gone when its
  // effect would apply and the attack stays at 1000.
  board.Activate(stage, 0).Meanwhile([&] { Duel::Destroy(stage, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1000);
}

TEST(Melodious, TheStageFusesFromTheFieldOnly) {
  Board board;
  Card stage = board.Place(me, LOCATION_SZONE, kStage, {.position = POS_FACEUP});
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card maestra = board.Place(me, LOCATION_MZONE, kMaestra);
  Card in_hand = board.Place(me, LOCATION_HAND, kMelodious);
  // The Maestra on the field and the Melodious in the hand are not enough, as the hand supplies no
  // materials. The two monsters placed next make the effect usable.
  EXPECT_FALSE(board.CanActivate(stage, 1));
  Card first = board.Place(me, LOCATION_MZONE, kMelodious);
  Card second = board.Place(me, LOCATION_MZONE, kMelodious);
  board.Activate(stage, 1).Choose({maestra, first, second}).Resolve();
  EXPECT_TRUE(stage.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fusion.IsFusionSummoned());
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_HAND));
  // The attack grows by 300 for each material: three of them turn 1000 into 1900.
  EXPECT_EQ(fusion.GetAttack(), 1000 + 3 * 300);
}

TEST(Melodious, TheFusionAttacksTwiceAndRecoversAMelodiousWhenItFalls) {
  Board board;
  // Placed without further options, the monster passes for a Fusion Summoned one, and its recovery
  // below depends on that.
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  EXPECT_EQ(fusion.GetAttack(), 1000);  // summoned without materials
  board.Attack(fusion).Resolve();
  EXPECT_TRUE(board.CanAttack(fusion));
  board.Attack(fusion).Resolve();
  EXPECT_FALSE(board.CanAttack(fusion));
  Card recovered = board.Place(me, LOCATION_GRAVE, kMelodious);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_MELODIOUS}});
  // It waits for the end of the effect that destroyed it.
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, fusion, after)
      .By(me)
      .Trigger(fusion)
      .Choose({recovered})
      .Resolve();
  EXPECT_TRUE(recovered.IsLocation(LOCATION_HAND));
}

// Not when it was not Fusion Summoned, nor from the Extra Deck.
TEST(Melodious, TheFusionsRecoveryNeedsAFusionSummonAndTheField) {
  // false puts the monster on the field by another kind of Special Summon, and true sends it from
  // the Extra Deck without its ever reaching the field.
  for (bool summoned : {false, true}) {
    Board board;
    Card fusion = summoned
                      ? board.Place(me, LOCATION_EXTRA, kFusion)
                      : board.Place(me, LOCATION_MZONE, kFusion, {.summoned = SUMMON_TYPE_SPECIAL});
    // Something to recover, so the silence cannot come from an empty Graveyard.
    board.Place(me, LOCATION_GRAVE, kMelodious);
    board.SendToGrave(opponent, fusion).NeverOffering(fusion).Resolve();
  }
}

TEST(Melodious, TheSoloComesAloneAgainstAMonster) {
  for (auto [mine, theirs, can] :
       {std::tuple(false, true, true), {false, false, false}, {true, true, false}}) {
    Board board;
    Card solo = board.Place(me, LOCATION_HAND, kSolo);
    // Face-down on purpose: even a monster that shows nothing counts as mine and blocks the
    // summon.
    if (mine) board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    if (theirs) board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanSpecialSummon(solo), can) << mine << theirs;
  }
}

TEST(Melodious, TheSoloCallsAnotherMelodiousWhenDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card solo = board.Place(me, LOCATION_MZONE, kSolo);
  Card called = board.Place(me, LOCATION_DECK, kMelodious);
  // Two decoys, one with the solo's own name and one Fairy without the set code. Offering below
  // leaves both out.
  board.Place(me, LOCATION_DECK, kSolo);
  board.Place(me, LOCATION_DECK, {.race = RACE_FAIRY});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), solo)
      .By(me)
      .Trigger(solo)
      .Offering({called})
      .Choose({called})
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsControler(me));
}

TEST(Melodious, TheDuoComesOncePerTurnBesideAFaceupMelodious) {
  Board board;
  Card duo = board.Place(me, LOCATION_HAND, kDuo);
  Card copy = board.Place(me, LOCATION_HAND, kDuo);
  board.Place(me, LOCATION_MZONE, kMelodious, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(duo));
  board.Place(me, LOCATION_MZONE, kMelodious);
  board.SpecialSummon(duo).Resolve();
  EXPECT_TRUE(duo.IsLocation(LOCATION_MZONE));
  // The face-up Melodious is still there, so the copy is refused because the limit goes by name.
  EXPECT_FALSE(board.CanSpecialSummon(copy));
}

TEST(Melodious, TheDuoTurnsAMelodiousOncePerTurn) {
  Board board;
  Card duo = board.Place(me, LOCATION_MZONE, kDuo);
  Card defender = board.Place(me, LOCATION_MZONE, kMelodious, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  board.Activate(duo).Choose({defender}).Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_FALSE(board.CanActivate(duo));
  // Two turn ends bring my turn round again, which renews the use. The same effect then turns the
  // monster back to Defense Position.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(duo).Choose({defender}).Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_DEFENSE));
}

// What the solo calls is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Melodious, TheSolosCallIsDeclaredForNoPlayer) {
  Board board;
  Card solo = board.Place(opponent, LOCATION_MZONE, kSolo);
  board.Place(opponent, LOCATION_DECK, kMelodious);
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), solo)
      .By(opponent)
      .Trigger(solo)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
