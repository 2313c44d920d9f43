/*
 * Checks a Trap that raises a Token, a card that Fusion Summons and a Trap that runs another Trap
 * from the Graveyard, along with what the first two do from the Graveyard. Life Points carry much
 * of the proof: activating costs half of them, and the Graveyard effects open at 2000 or less, so
 * tests set values on both sides of those limits. The wall tests reach their window through
 * ToBattlePhase and AtBattleStart. Most of the copy tests start from CopyBoard, which already
 * holds the copy, the Fusion Monster it needs and a Counter Trap to run.
 */
#include "board.h"
#include "copied_activation.h"

namespace {

constexpr Passcode kWall = 25419323;  // a wall Token at the start of the opponent's Battle Phase
constexpr Passcode kToken = 25419324;
constexpr Passcode kFusion = 26631975;  // Fusion Summons, also with monsters of the Deck
constexpr Passcode kCopy = 28292031;    // runs a Counter Trap from the Graveyard as its own

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_DINOMORPHIA}, .race = RACE_DINOSAUR};
// It serves both as the monster to be summoned from the Extra Deck and as the one that the copy
// needs on the field.
const Plain kFusionMonster = {.type = TYPE_EFFECT | TYPE_FUSION,
                              .setcodes = {SET_DINOMORPHIA},
                              .race = RACE_DINOSAUR,
                              .level = 8};

// Passed to RespondWhen, it holds the answer back until the start of the Battle Phase, the one
// window in which the wall is offered.
bool AtBattleStart() { return Duel::GetCurrentPhase() == PHASE_BATTLE_START; }

// Whether the opponent's monster may now choose this one as its attack target.
bool MayAttack(Board& board, Card attacker, Card target) {
  bool may = false;
  // The answer is read inside an operation run for the opponent and comes out through the captured
  // variable, so Resolve has to run before the return.
  board
      .Do(opponent,
          [&](const Call&) { may = attacker.GetAttackableTarget().monsters.IsContains(target); })
      .Resolve();
  return may;
}

// ---- The wall

TEST(Dinomorphia, TheWallRaisesATokenThatTheOpponentsMonstersMustAttackForHalfTheLifePoints) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_SZONE, kWall);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // An odd total shows the rounding: half of 4001 is paid as 2000, which leaves 2001. Rounding up
  // would leave 2000.
  Duel::SetLP(me, 4001);
  board.ToBattlePhase().RespondWhen(AtBattleStart, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 2001);
  // My first monster took zone 0, so the Token is looked for in zone 1. The ASSERT stops the test
  // there if it is missing, since the checks after it would mean nothing.
  Card token = Duel::GetFieldCard(me, LOCATION_MZONE, 1);
  ASSERT_TRUE(token && token.IsCode(kToken));
  EXPECT_EQ(token.GetDefense(), 3000);
  EXPECT_FALSE(MayAttack(board, attacker, mine));
}

// The attack-target rule is the Trap's: a Token that is unaffected by Trap effects does not take
// it.
TEST(Dinomorphia, ATokenUnaffectedByTrapsLeavesTheOtherMonstersAttackable) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_SZONE, kWall);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The immunity covers my whole Monster Zone and is registered before the Token exists, so the
  // Token is under it from the moment it arrives. Only Trap effects are shut out.
  MonstersEffect(mine, LOCATION_MZONE, EFFECT_IMMUNE_EFFECT, Side::You)
      .SetValue([](Effect, Effect te) { return te.IsTrapEffect(); })
      .Register();
  board.ToBattlePhase().RespondWhen(AtBattleStart, wall).Resolve();
  Card token = Duel::GetFieldCard(me, LOCATION_MZONE, 1);
  ASSERT_TRUE(token && token.IsCode(kToken));
  EXPECT_TRUE(MayAttack(board, attacker, mine));
}

TEST(Dinomorphia, TheWallIsOnlyForTheStartOfTheOpponentsBattlePhase) {
  Board board;
  Card wall = board.Place(me, LOCATION_SZONE, kWall);
  EXPECT_FALSE(board.CanActivate(wall));
  // My own Battle Phase start is the right step but the wrong player's, so the wall must stay
  // silent there too.
  board.ToBattlePhase().NeverOffering(wall).Resolve();

  Board theirs({.turn_player = opponent});
  Card other = theirs.Place(me, LOCATION_SZONE, kWall);
  EXPECT_FALSE(theirs.CanActivate(other));  // their Main Phase
}

TEST(Dinomorphia, TheWallIsNotOfferedWhileItsPlayerCannotSpecialSummon) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_SZONE, kWall);
  // The ban is on me alone and the window is otherwise right, so the Token that could not be
  // summoned is what holds the wall back.
  PlayerEffect(wall, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You).RegisterFor(me);
  board.ToBattlePhase().NeverOffering(wall).Resolve();
}

TEST(Dinomorphia, HalfOfOneLifePointIsNothing) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_SZONE, kWall);
  // 1 / 2 is 0 in whole numbers: the cost takes nothing, the activation still goes through, and
  // the one monster counted below is the Token.
  Duel::SetLP(me, 1);
  board.ToBattlePhase().RespondWhen(AtBattleStart, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(Dinomorphia, TheGraveyardShieldTakesAwayOneBattlesDamageAtTwoThousandOrLess) {
  for (auto [lp, offered] : {std::pair(2000, true), {2001, false}}) {
    Board board({.turn_player = opponent});
    Card wall = board.Place(me, LOCATION_GRAVE, kWall);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Duel::SetLP(me, lp);
    if (offered) {
      board.Attack(attacker).By(me).Respond(wall).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 2000);
      EXPECT_TRUE(wall.IsLocation(LOCATION_REMOVED));
      board.Attack(second).Resolve();  // only that battle
      EXPECT_EQ(Duel::GetLP(me), 1500);
    } else {
      board.Attack(attacker).NeverOffering(wall).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 1001);
    }
  }
}

// ---- The Fusion Summon

TEST(Dinomorphia, TheFusionSummonMayTakeMaterialsFromTheDeckInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kFusion);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusionMonster);
  Fusion::AddProcMixN(fusion, {.filter = material::OfRace(RACE_DINOSAUR)}, 2);
  Card a = board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR});
  Card b = board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  // This Fusion Monster is a Dinosaur without SET_DINOMORPHIA and must not come up as a choice:
  // the script answers only for the materials.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_DINOSAUR});
  board.Activate(spell).By(me).Choose({a, b}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 4000);
  // Fresh materials and a second Fusion Monster are supplied so that nothing but the limit of one
  // a turn can refuse the next activation.
  board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  board.Place(me, LOCATION_HAND, {.race = RACE_DINOSAUR});
  Card again = board.Place(me, LOCATION_EXTRA, kFusionMonster);
  Fusion::AddProcMixN(again, {.filter = material::OfRace(RACE_DINOSAUR)}, 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kFusion)));  // one a turn
}

TEST(Dinomorphia, TheFusionShieldStopsOnlyTheOpponentsEffectDamageForTheTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kFusion);
  Duel::SetLP(me, 2000);
  Card burn = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  // My empty effect gives the opponent something to answer with the burn, and the shield answers
  // the burn. A chain resolves from its last link back, so the shield is up before the 500 would
  // be dealt.
  board.Do(me, [](const Call&) {}).Respond(burn).By(me).Respond(spell).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 2000);
  // Damage from my own effect still lands, 2000 - 300 = 1700, while the same 300 from the opponent
  // is stopped in a later chain of the same turn.
  board.Do(me, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 1700);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 1700);
}

TEST(Dinomorphia, TheFusionShieldAnswersOnlyTheOpponentAtTwoThousandOrLess) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kFusion);
  Duel::SetLP(me, 2001);
  Card quick = board.PlaceQuick(opponent);
  board.Do(me, [](const Call&) {}).Respond(quick).NeverOffering(spell).Resolve();
  Duel::SetLP(me, 2000);
  board.Do(me, [](const Call&) {}).NeverOffering(spell).Resolve();
}

// ---- The copy

struct CopyBoard {
  Board board{{.turn_player = opponent}};
  Card copy, counter, fusion;
  CopyBoard() {
    copy = board.Place(me, LOCATION_SZONE, kCopy);
    fusion = board.Place(me, LOCATION_MZONE, kFusionMonster);
    counter = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
    Activation(counter, EVENT_SUMMON)
        .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_DESTROY)
        .SetOperation([](const Call& call) {
          Duel::NegateSummon(call.eg);
          Duel::Destroy(call.eg, REASON_EFFECT);
        })
        .Register();
  }
};

TEST(Dinomorphia, TheCopyRunsACounterTrapOfTheGraveyardAgainstASummon) {
  CopyBoard x;
  // This second candidate does nothing when run. If it were copied by mistake, the summoned
  // monster would stay on the field and the check on the Graveyard would fail.
  Card other = x.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
  Activation(other, EVENT_SUMMON).SetOperation([](const Call&) {}).Register();
  Card summoned = x.board.Place(opponent, LOCATION_HAND);
  x.board.Summon(summoned).Respond(x.copy).Choose(x.counter).Resolve();  // the copy's player picks
  EXPECT_TRUE(x.counter.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 4000);
  Card second = x.board.Place(me, LOCATION_SZONE, kCopy);
  Card counter = x.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
  // The second copy gets a Counter Trap that fits a Special Summon, and the Fusion Monster is
  // still there, so only the limit of one a turn can keep it from being offered.
  Activation(counter, EVENT_SPSUMMON).SetOperation([](const Call&) {}).Register();
  Card next = x.board.Place(opponent, LOCATION_HAND);
  FreeProcedure(next, LOCATION_HAND).Register();
  x.board.SpecialSummon(next).NeverOffering(second).Resolve();  // one a turn
}

// A Counter Trap that answers no event of its own, copied in answer to a summon, still has its
// operation run on that summon.
TEST(Dinomorphia, TheCopyOfAFreeCounterTrapAnswersTheSummon) {
  CopyBoard x;
  Card free = x.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
  Activation(free)
      .SetOperation([](const Call& call) {
        Duel::NegateSummon(call.eg);
        Duel::Destroy(call.eg, REASON_EFFECT);
      })
      .Register();
  // The fixture's own Counter Trap leaves the Graveyard, so a destroyed monster can only be the
  // work of the one without an event.
  Duel::SendtoDeck(x.counter, SEQ_DECKSHUFFLE, REASON_RULE);
  Card summoned = x.board.Place(opponent, LOCATION_HAND);
  x.board.Summon(summoned).Respond(x.copy).Choose(free).Resolve();
  EXPECT_TRUE(free.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE));
}

// Activated in answer to a card, the copy hands the Counter Trap's operation the activation that
// its target answered.
TEST(Dinomorphia, TheCopyOfANegationNegatesTheActivationThatItAnswers) {
  CopyBoard x;
  Card answered = x.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
  Activation(answered, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetTarget(step::DeclareNegateAndDestroy)
      .SetOperation(step::NegateAndDestroy)
      .Register();
  Duel::SendtoDeck(x.counter, SEQ_DECKSHUFFLE, REASON_RULE);
  Card spell = x.board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // The 1000 damage is the witness: had this Spell resolved, 4000 - 1000 = 3000 would be left
  // after the cost.
  Activation(spell)
      .SetOperation([](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); })
      .Register();
  // No Choose is scripted, since a single Counter Trap is left in the Graveyard.
  x.board.Activate(spell).Respond(x.copy).Resolve();
  EXPECT_TRUE(answered.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 4000);  // half of 8000 paid, and no damage
}

// The copied Counter Trap keeps its own labels: its target and operation read and change them as
// this effect's, and the Counter Trap takes them back.
TEST(Dinomorphia, TheCopyRunsTheCounterTrapWithItsOwnLabels) {
  CopyBoard x;
  Duel::SendtoDeck(x.counter, SEQ_DECKSHUFFLE, REASON_RULE);
  Card kept = x.board.Place(me, LOCATION_HAND);
  Card counter = x.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
  // The effect is kept so that its label can be read after the copy has resolved; a change left on
  // the copy's own effect would not show here.
  Effect copied = LabelReadingActivation(counter, kept);
  x.board.Activate(x.copy).Resolve();
  EXPECT_TRUE(counter.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 4600);  // half of 8000 paid, and 600 gained
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(copied.GetLabel(), 6);
}

TEST(Dinomorphia, TheCopyNeedsADinomorphiaFusionMonsterOfItsOwnPlayer) {
  for (Player controller : {me, opponent}) {
    Board board;
    Card copy = board.Place(me, LOCATION_SZONE, kCopy);
    board.Place(controller, LOCATION_MZONE, kFusionMonster);
    Card counter = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_COUNTER});
    // This Counter Trap waits for no event and could be run at once, so the two runs differ only
    // in who controls the Fusion Monster.
    Activation(counter)
        .SetOperation([](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); })
        .Register();
    EXPECT_EQ(board.CanActivate(copy), controller == me);
  }
}

TEST(Dinomorphia, TheCopyNeedsAFaceUpDinomorphiaFusionMonster) {
  CopyBoard x;
  // The position is the one thing changed from the setup in which the copy is offered, and with no
  // answer the summon goes through.
  Duel::ChangePosition(x.fusion, POS_FACEDOWN_DEFENSE);
  Card summoned = x.board.Place(opponent, LOCATION_HAND);
  x.board.Summon(summoned).NeverOffering(x.copy).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
}

}  // namespace
