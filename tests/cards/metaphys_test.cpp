#include <functional>
#include <utility>

#include "board.h"
#include "summon_kinds.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kScale = 12196873, kTwin = 18743376, kBanisher = 19476824, kField = 20720928;

const Plain kMetaphys = {.type = TYPE_EFFECT, .setcodes = {SET_METAPHYS}, .race = RACE_WYRM};

TEST(Metaphys, TheScaleLeavesToReviveAMetaphysWhenYourMonsterIsAttacked) {
  Board board({.turn_player = opponent});
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card fielded = board.Place(me, LOCATION_MZONE, kScale);
  Card target = board.Place(me, LOCATION_MZONE);
  Card first = board.Place(me, LOCATION_GRAVE, kMetaphys);
  Card second = board.Place(me, LOCATION_REMOVED, kMetaphys);
  board.Place(me, LOCATION_REMOVED, kMetaphys, {.position = POS_FACEDOWN});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, target)
      .By(me)
      .Trigger(scale)
      .Choose({first})
      .Decline(fielded)
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsPosition(POS_FACEUP_ATTACK));
  // The Monster Zone form counts apart, and answers an attack on itself too.
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(other, fielded)
      .By(me)
      .Trigger(fielded)
      .Offering({second, scale})
      .Choose({second})
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_TRUE(fielded.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

// Returned to the hand before it resolves, it revives nothing; the form in the Pendulum Zone serves
// once per turn for every copy.
TEST(Metaphys, TheScaleThatLeftRevivesNothingAndServesOnceATurn) {
  Board board({.turn_player = opponent});
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card target = board.Place(me, LOCATION_MZONE);
  Card revived = board.Place(me, LOCATION_GRAVE, kMetaphys);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), target)
      .By(me)
      .Trigger(scale)
      .Choose({revived})
      .Meanwhile([&] { Duel::SendtoHand(scale, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
  Card copy = board.Place(me, LOCATION_PZONE, kScale);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), target)
      .NeverOffering(copy)
      .Resolve();
}

// Banished now, in turn 3.
Card Banished(Board& board, Passcode code) {
  Card card = board.Place(me, LOCATION_HAND, code);
  board.Banish(me, card).Resolve();
  return card;
}

TEST(Metaphys, TheScaleReturnsOnlyInTheStandbyPhaseOfTheNextTurn) {
  {
    Board board;
    Card scale = Banished(board, kScale);
    board.EndTurn().Trigger(scale).Resolve();
    EXPECT_TRUE(scale.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetTurnCount(), 4);
  }
  Board board;
  Card scale = Banished(board, kScale);
  board.EndTurn().Decline(scale).Resolve();
  board.EndTurn().NeverOffering(scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_REMOVED));
}

// With the next turn skipped whole, the turn after its banishment is the one after that; a next
// turn that is played without its Standby Phase takes the return away.
TEST(Metaphys, TheScalesNextTurnIsTheNextOneThatIsPlayed) {
  {
    Board board;
    Card scale = Banished(board, kScale);
    board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    board.EndTurn().Trigger(scale).Resolve();
    EXPECT_TRUE(Duel::IsTurnPlayer(me) && scale.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card scale = Banished(board, kScale);
  Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  board.EndTurn().NeverOffering(scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_REMOVED));
}

TEST(Metaphys, TheBanisherGainsForEachMetaphysItBanishes) {
  Board board({.deck = 0});
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  board.Place(me, LOCATION_DECK, kMetaphys);
  board.Place(me, LOCATION_DECK, kScale);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Summon(banisher).Trigger(banisher).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 3);
  EXPECT_EQ(banisher.GetAttack(), 1800 + 600);
  board.Fill(me, LOCATION_DECK, 3, kMetaphys);
  Card copy = board.Place(me, LOCATION_HAND, kBanisher);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

// The banishment names no player in what it declares, whoever uses it.
TEST(Metaphys, TheBanishersBanishmentDeclaresNoPlayer) {
  Board board({.turn_player = opponent, .deck = 0});
  Card banisher = board.Place(opponent, LOCATION_HAND, kBanisher);
  Group top = board.Fill(opponent, LOCATION_DECK, 3, kMetaphys);
  board.Summon(banisher)
      .Trigger(banisher)
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_REMOVE);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(top));
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->count, 3);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 3);
}

// Turned face-down before it resolves, it gains nothing.
TEST(Metaphys, TheBanisherMustStayFaceup) {
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  board.Fill(me, LOCATION_DECK, 3, kMetaphys);
  board.Summon(banisher)
      .Trigger(banisher)
      .Meanwhile([&] { Duel::ChangePosition(banisher, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(banisher, POS_FACEUP_ATTACK);
  EXPECT_EQ(banisher.GetAttack(), 1800);
}

TEST(Metaphys, TheBanisherNeedsThreeCards) {
  Board board({.deck = 0});
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  board.Place(me, LOCATION_DECK, kMetaphys);
  board.Place(me, LOCATION_DECK, kMetaphys);
  board.Summon(banisher).NeverOffering(banisher).Resolve();
}

// Its battle damage calls a high Metaphys, which the effect of a Metaphys monster brought out, and
// which leaves in the End Phase of the next turn.
TEST(Metaphys, TheBanisherCallsAHighMetaphysThatLeavesTheNextTurn) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card twin = board.Place(me, LOCATION_DECK, kTwin);
  board.Place(me, LOCATION_DECK, kMetaphys);
  board.Attack(banisher).Trigger(banisher).Offering({twin}).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(twin.IsHasEffect(EFFECT_IMMUNE_EFFECT));
  board.EndTurn().Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
  board.EndTurn().Decline(twin).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_REMOVED));
}

// With the next turn skipped whole, it leaves in the End Phase of the turn after it.
TEST(Metaphys, TheHighMetaphysOutlastsASkippedNextTurn) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card twin = board.Place(me, LOCATION_DECK, kTwin);
  board.Place(me, LOCATION_DECK, kMetaphys);
  board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.Attack(banisher).Trigger(banisher).Offering({twin}).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
  board.EndTurn().Decline(twin).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_REMOVED));
}

// The End Phase of the next turn uses the banishment up even when the monster cannot be banished
// there: it stays in every later one, and keeps the flag of the card that brought it out (and the
// Field Spell's hint) while it stays face-up on the field. Each of the three ways of bringing it
// out.
TEST(Metaphys, AMonsterThatCouldNotLeaveTheNextTurnStays) {
  const std::pair<Passcode, std::function<Card(Board&)>> ways[] = {
      {kBanisher,
       [](Board& board) {
         Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
         Card twin = board.Place(me, LOCATION_DECK, kTwin);
         board.Place(me, LOCATION_DECK, kMetaphys);
         board.Attack(banisher).Trigger(banisher).Offering({twin}).Resolve();
         return twin;
       }},
      {kTwin,
       [](Board& board) {
         Card twin = Banished(board, kTwin);
         Card called = board.Place(me, LOCATION_HAND, kMetaphys);
         board.EndTurn().Trigger(twin).Resolve();
         return called;
       }},
      {kField,
       [](Board& board) {
         board.Place(me, LOCATION_FZONE, kField);
         Card twin = board.Place(me, LOCATION_HAND, kTwin);
         board.Summon(twin).Resolve();
         return twin;
       }},
  };
  for (const auto& [flag, bring_out] : ways) {
    Board board;
    Card monster = bring_out(board);
    ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
    board.Affect(monster, EFFECT_CANNOT_REMOVE).SetReset(RESET_PHASE | PHASE_END, 2);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(monster.IsHasEffect(EFFECT_CANNOT_REMOVE));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(monster.HasFlagEffect(flag)) << flag;
  }
}

// Brought out another way, it has neither the immunity nor the second attack.
TEST(Metaphys, TheTwinIsGrantedOnlyByAMetaphysMonsterEffect) {
  Board board;
  Card twin = board.Place(me, LOCATION_HAND, kTwin);
  board.SummonByEffect(twin).Resolve();
  EXPECT_FALSE(twin.IsHasEffect(EFFECT_IMMUNE_EFFECT));
}

// A Pendulum Summon between METAPHYS Scales has no summoning effect, so it grants nothing; nor does
// a METAPHYS Spell. A METAPHYS monster's effect grants the immunity.
TEST(Metaphys, TheTwinIsGrantedByAMonstersEffectButNotByAPendulumSummon) {
  struct Case {
    SummonKind kind;
    Plain source;
    bool granted;
  };
  for (auto [kind, source, granted] :
       {Case{SummonKind::kPendulum, kMetaphys, false},
        {SummonKind::kEffect, kMetaphys, true},
        {SummonKind::kEffect, {.type = TYPE_SPELL, .setcodes = {SET_METAPHYS}}, false}}) {
    SCOPED_TRACE(NameOf(kind));
    Board board;
    Card twin = board.Place(me, LOCATION_HAND, kTwin);
    LaySummon(board, kind, source, me, twin).play.Resolve();
    EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(static_cast<bool>(twin.IsHasEffect(EFFECT_IMMUNE_EFFECT)), granted);
  }
}

TEST(Metaphys, TheTwinAttacksMonstersAgainAndAgain) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card twin = board.Place(me, LOCATION_DECK, kTwin);
  board.Attack(banisher).Trigger(banisher).Resolve();
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(twin, first).Choose({second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// The grants end as the twin leaves the field or is turned face-down: turned face-down and up, or
// banished and returned, it is neither immune nor attacks again.
TEST(Metaphys, TheTwinLosesItsGrantsOnceTurnedFaceDownOrBanished) {
  struct Case {
    const char* what;
    void (*befalls)(Card);
    bool granted;
  };
  for (Case row : {Case{"kept", [](Card) {}, true},
                   {kTurnedFaceDownAndUp.what, kTurnedFaceDownAndUp.befalls, false},
                   {kBanishedAndReturned.what, kBanishedAndReturned.befalls, false}}) {
    SCOPED_TRACE(row.what);
    Board board;
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
    Card twin = board.Place(me, LOCATION_DECK, kTwin);
    board.Attack(banisher).Trigger(banisher).Resolve();
    row.befalls(twin);
    EXPECT_EQ(static_cast<bool>(twin.IsHasEffect(EFFECT_IMMUNE_EFFECT)), row.granted);
    Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Play play = board.Attack(twin, first);
    (row.granted ? play.Choose({second}) : play).Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(second.IsLocation(LOCATION_GRAVE), row.granted);
  }
}

// After a direct attack it does not attack again: only an attack on a monster is repeated.
TEST(Metaphys, TheTwinDoesNotRepeatADirectAttack) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card twin = board.Place(me, LOCATION_DECK, kTwin);
  board.Attack(banisher).Trigger(banisher).Resolve();
  int life = Duel::GetLP(opponent);
  board.Attack(twin).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), life - twin.GetAttack());
  EXPECT_FALSE(board.CanAttack(twin));
}

TEST(Metaphys, TheTwinCallsFromTheHandInTheNextStandbyPhase) {
  Board board;
  Card twin = Banished(board, kTwin);
  Card called = board.Place(me, LOCATION_HAND, kMetaphys);
  board.EndTurn().Trigger(twin).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_REMOVED));
}

// What the twin and the banisher call at resolution is declared for no player, whoever uses them.
TEST(Metaphys, TheCalledMetaphysIsDeclaredForNoPlayer) {
  {
    Board board;
    Card twin = board.Place(opponent, LOCATION_HAND, kTwin);
    board.Banish(opponent, twin).Resolve();
    board.Place(opponent, LOCATION_HAND, kMetaphys);
    board.EndTurn()
        .Trigger(twin)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card banisher = board.Place(opponent, LOCATION_MZONE, kBanisher);
    board.Place(opponent, LOCATION_DECK, kTwin);
    board.Attack(banisher)
        .Trigger(banisher)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

// A monster that left the field meanwhile is not banished when it comes back.
TEST(Metaphys, TheNextTurnBanishmentForgetsAMonsterThatLeft) {
  Board board;
  Card twin = Banished(board, kTwin);
  Card called = board.Place(me, LOCATION_HAND, kMetaphys);
  board.EndTurn().Trigger(twin).Resolve();
  Duel::SendtoHand(called, REASON_EFFECT);
  board.SummonByEffect(called).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// A monster that one twin called comes back and is called again by another: the first twin's watch
// knows its own mark alone, and the monster stays until the End Phase after the second call's turn.
TEST(Metaphys, EachTwinBanishesOnlyTheMonsterThatItCalled) {
  Board board;
  Card first = Banished(board, kTwin);
  Card second = board.Place(me, LOCATION_HAND, kTwin);
  Card called = board.Place(me, LOCATION_HAND, kMetaphys);
  board.EndTurn().Trigger(first).Choose({called}).Resolve();
  ASSERT_TRUE(called.IsLocation(LOCATION_MZONE));
  board.Banish(me, second).Resolve();
  board.Place(me, LOCATION_HAND, kMetaphys);
  board.EndTurn()
      .Trigger(second)
      .Meanwhile([&] { Duel::SendtoHand(called, REASON_EFFECT); })
      .Choose({called})
      .Resolve();
  ASSERT_TRUE(called.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_REMOVED));
}

TEST(Metaphys, TheFieldSummonsAHighMetaphysWithoutTributes) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card twin = board.Place(me, LOCATION_HAND, kTwin);
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, {.level = 6})));
  board.Summon(twin).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(twin.HasFlagEffect(kField));
  board.EndTurn().Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_REMOVED));
}

// Once per turn: with a second Normal Summon left, the next one needs its Tribute.
TEST(Metaphys, TheFieldsSummonServesOncePerTurn) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 2);
  Card twin = board.Place(me, LOCATION_HAND, kTwin);
  Card other = board.Place(me, LOCATION_HAND, kTwin);
  board.Summon(twin).Resolve();
  board.Summon(other).Choose({twin}).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(other.HasFlagEffect(kField));
}

// In the Monster Zone its effect is a monster effect, which the opponent cannot answer.
TEST(Metaphys, TheFieldKeepsTheOpponentOutOfYourMetaphysChains) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_FZONE, kField);
  Card scale = board.Place(me, LOCATION_MZONE, kScale);
  Card target = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_GRAVE, kMetaphys);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.ToBattlePhase().Resolve();
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Attack(attacker, target)
      .By(me)
      .Trigger(scale)
      .NotYet(trap)
      .RespondWhen([scale] { return scale.IsLocation(LOCATION_REMOVED); }, trap)
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(scale.IsLocation(LOCATION_REMOVED));
}

}  // namespace
