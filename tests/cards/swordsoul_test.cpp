#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kTrap = 14821890, kCaller = 20001443, kBreaker = 29884951;

const Plain kWyrm = {.race = RACE_WYRM};
const Plain kTuner = {.type = TYPE_MONSTER | TYPE_TUNER, .level = 4};
const Plain kSynchro = {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 8};
const Plain kFusion = {.type = TYPE_FUSION | TYPE_EFFECT, .level = 8};

bool IsToken(Card c) { return c.IsCode(TOKEN_SWORDSOUL); }

Card TokenOf(Player player) {
  Group tokens = Duel::GetMatchingGroup(Own(player, LOCATION_MZONE).Where(IsToken));
  return tokens.empty() ? Card() : tokens.GetFirst();
}

// Forbids every Special Summon but one of a monster with the Token's printed data.
void OnlyTheTokenMayCome(Board& board) {
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsCode(TOKEN_SWORDSOUL) && c.IsSetCard(SET_SWORDSOUL) && c.IsType(TYPE_TOKEN) &&
             c.IsType(TYPE_TUNER) && c.IsLevel(4) && c.IsRace(RACE_WYRM) &&
             c.IsAttribute(ATTRIBUTE_WATER) && c.GetAttack() == 0 && c.GetDefense() == 0);
  });
}

// The Token keeps its creator to Synchro monsters from the Extra Deck, and only while it stays.
TEST(Swordsoul, TheTokenLocksTheExtraDeckToSynchroMonstersWhileItStays) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card shown = board.Place(me, LOCATION_HAND, kWyrm);
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  OnlyTheTokenMayCome(board);
  board.Summon(caller)
      .Trigger(caller)
      .Offering({shown})
      .Choose({shown})
      .Inspect([&] { EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 1); })
      .Resolve();
  Card token = TokenOf(me);
  ASSERT_TRUE(token);
  EXPECT_TRUE(board.WasShown(shown, opponent));
  EXPECT_TRUE(token.IsType(TYPE_TUNER) && token.IsPosition(POS_FACEUP));

  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card theirs = board.Place(opponent, LOCATION_EXTRA, kFusion);
  EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}));
  EXPECT_TRUE(theirs.IsCanBeSpecialSummoned(Effect(), opponent, {.ignore_conditions = true}));
  // Under the token's lock alone, the Synchro monster may still come.
  Board free_board;
  Card free_caller = free_board.Place(me, LOCATION_HAND, kCaller);
  free_board.Place(me, LOCATION_HAND, kWyrm);
  free_board.Summon(free_caller).Trigger(free_caller).Resolve();
  Card other_synchro = free_board.Place(me, LOCATION_EXTRA, kSynchro);
  Card other_fusion = free_board.Place(me, LOCATION_EXTRA, kFusion);
  EXPECT_TRUE(other_synchro.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}));
  EXPECT_FALSE(other_fusion.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}));
  // Taken by the opponent, the Token still binds its creator.
  Card free_token = TokenOf(me);
  free_board.Do(opponent, [&](const Call&) { Duel::GetControl(free_token, opponent); }).Resolve();
  EXPECT_FALSE(other_fusion.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}));
  free_board.Destroy(me, free_token).Resolve();
  EXPECT_TRUE(other_fusion.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}));
}

// The reveal is the cost: with only a public Wyrm or a card of neither kind, nothing is offered.
TEST(Swordsoul, TheCallerNeedsAHiddenSwordsoulOrWyrmToReveal) {
  for (auto [plain, offered] : {std::pair(kWyrm, true),
                                {Plain{.type = TYPE_SPELL, .setcodes = {SET_SWORDSOUL}}, true},
                                {Plain{.race = RACE_DRAGON}, false},
                                {Plain{.type = TYPE_SPELL, .race = RACE_WYRM}, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(me, LOCATION_HAND, plain);
    if (offered) {
      board.Summon(caller).Trigger(caller).Resolve();
      EXPECT_TRUE(TokenOf(me)) << plain.race;
    } else {
      board.Summon(caller).NeverOffering(caller).Resolve();
    }
  }
}

// Special Summoned in the Damage Step, or amid an effect that goes on, it still answers.
TEST(Swordsoul, TheCallerAnswersASummonInTheDamageStepOrAmidAnEffect) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kWyrm);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card foe =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  Card summoner = board.PlaceQuick(
      me, TYPE_TRAP,
      {.operation = [caller](const Call& call) { Duel::SpecialSummon(caller, call.tp); }},
      EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(attacker, foe)
      .RespondWhen([] { return Duel::IsDamageStep(); }, summoner)
      .Trigger(caller)
      .Resolve();
  EXPECT_TRUE(TokenOf(me));

  Board amid;
  Card late = amid.Place(me, LOCATION_HAND, kCaller);
  amid.Place(me, LOCATION_HAND, kWyrm);
  Card after = amid.Place(opponent, LOCATION_HAND);
  amid.SummonAmidEffect(late, after).Trigger(late).Resolve();
  EXPECT_TRUE(TokenOf(me));
}

// The Normal and the Special Summon share one count by name, and a second copy is bound by it.
TEST(Swordsoul, TheCallerMakesOneTokenPerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kCaller);
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  Card wyrm = board.Place(me, LOCATION_HAND, kWyrm);
  board.Summon(first).Trigger(first).Choose({wyrm}).Resolve();
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where(IsToken)), 1);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card third = board.Place(me, LOCATION_HAND, kCaller);
  board.SummonByEffect(third).Trigger(third).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where(IsToken)), 2);
}

// With its zone taken in the meantime, the Token is not made.
TEST(Swordsoul, TheTokenIsNotMadeWithoutRoom) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kWyrm);
  board.Fill(me, LOCATION_MZONE, 3);
  board.Summon(caller)
      .Trigger(caller)
      .Meanwhile([&] { board.Place(me, LOCATION_MZONE); })
      .Resolve();
  EXPECT_FALSE(TokenOf(me));
}

// Used for a Synchro Summon, the Caller draws; the Breaker banishes, itself included; sent as any
// other material, neither does anything.
TEST(Swordsoul, SynchroMaterialDrawsOrBanishes) {
  {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller);
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Synchro::AddProcedure(synchro);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    board.SpecialSummon(synchro).Choose({caller, tuner}).Trigger(caller, 1).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
    // A second copy used so that turn draws nothing.
    Card second = board.Place(me, LOCATION_MZONE, kCaller);
    Card other_tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card other = board.Place(me, LOCATION_EXTRA, kSynchro);
    Synchro::AddProcedure(other);
    board.SpecialSummon(other).Choose({second, other_tuner}).NeverOffering(second).Resolve();
  }
  {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_TUNER, .level = 2});
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Synchro::AddProcedure(synchro);
    Card foe = board.Place(opponent, LOCATION_GRAVE);
    Card watcher = board.PlaceTargetWatcher(opponent);
    board.SpecialSummon(synchro)
        .Choose({breaker, tuner})
        .Trigger(breaker, 2)
        .Offering({breaker, tuner, synchro, foe, watcher})
        .Choose({breaker})
        .Respond(watcher)
        .Resolve();
    EXPECT_TRUE(breaker.IsLocation(LOCATION_REMOVED) && breaker.IsFaceup());
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    // A second copy used so that turn banishes nothing.
    Card again = board.Place(me, LOCATION_MZONE, kBreaker);
    Card other_tuner =
        board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_TUNER, .level = 2});
    Card other = board.Place(me, LOCATION_EXTRA, kSynchro);
    Synchro::AddProcedure(other);
    board.SpecialSummon(other).Choose({again, other_tuner}).NeverOffering(again).Resolve();
  }
  for (Passcode code : {kCaller, kBreaker}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, code);
    board.Place(opponent, LOCATION_GRAVE);
    board
        .Do(me,
            [&](const Call&) {
              Duel::SendtoGrave(c, REASON_FUSION | REASON_MATERIAL);
              Duel::RaiseSingleEvent(c, {.code = EVENT_BE_MATERIAL, .eg = c, .r = REASON_FUSION});
            })
        .NeverOffering(c)
        .Resolve();
  }
  // Sent as Synchro Material amid an effect that goes on, each still answers.
  for (Passcode code : {kCaller, kBreaker}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, code);
    board.Place(opponent, LOCATION_GRAVE);
    Card after = board.Place(me, LOCATION_HAND);
    board
        .Do(me,
            [&](const Call&) {
              Duel::SendtoGrave(c, REASON_SYNCHRO | REASON_MATERIAL);
              Duel::RaiseSingleEvent(c, {.code = EVENT_BE_MATERIAL, .eg = c, .r = REASON_SYNCHRO});
              Duel::BreakEffect();
              Duel::SendtoGrave(after, REASON_EFFECT);
            })
        .Decline(c)
        .Resolve();
  }
}

// One face-up Wyrm of its own and two of the opponent's cards, and no other mix.
TEST(Swordsoul, TheTrapTargetsOneOwnWyrmAndTwoOpposingCards) {
  struct Row {
    int own_wyrms;
    bool facedown_wyrm;
    int theirs;
    bool offered;
  };
  for (Row row :
       {Row{1, false, 2, true}, {0, false, 3, false}, {0, true, 3, false}, {2, false, 1, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    for (int i = 0; i < row.own_wyrms; ++i) board.Place(me, LOCATION_MZONE, kWyrm);
    if (row.facedown_wyrm) {
      board.Place(me, LOCATION_MZONE, kWyrm, {.position = POS_FACEDOWN_DEFENSE});
    }
    board.Place(me, LOCATION_MZONE);  // not a Wyrm
    board.Fill(opponent, LOCATION_MZONE, row.theirs);
    EXPECT_EQ(board.CanActivate(trap), row.offered) << row.own_wyrms << row.theirs;
  }
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card wyrm = board.Place(me, LOCATION_MZONE, kWyrm);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap)
      .Choose({wyrm, set, first})
      .Meanwhile([&] { Duel::SendtoHand(first, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(wyrm.IsLocation(LOCATION_GRAVE) && set.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  // Once per turn by name, with targets left for a second copy.
  board.Place(me, LOCATION_MZONE, kWyrm);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));
}

// Banished from anywhere, the Trap may make a Token, once per turn by name.
TEST(Swordsoul, TheBanishedTrapMakesATokenOncePerTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card second = board.Place(me, LOCATION_HAND, kTrap);
  OnlyTheTokenMayCome(board);
  board.Banish(opponent, trap).By(me).Trigger(trap).Resolve();
  EXPECT_TRUE(TokenOf(me));
  board.Do(me, [&](const Call&) { Duel::Remove(second, POS_FACEUP, REASON_COST); })
      .NeverOffering(second)
      .Resolve();
  // Banished amid an effect that goes on, it still answers.
  Board amid;
  Card trap_amid = amid.Place(me, LOCATION_GRAVE, kTrap);
  Card after = amid.Place(opponent, LOCATION_HAND);
  OnlyTheTokenMayCome(amid);
  amid.BanishAmidEffect(opponent, trap_amid, after).By(me).Trigger(trap_amid).Resolve();
  EXPECT_TRUE(TokenOf(me));
}

// Either battle direction counts, for a Wyrm of its player against an Extra Deck monster; one
// from the hand does not, nor a monster that left the battle.
TEST(Swordsoul, TheBreakerDestroysItselfWithAnExtraDeckMonsterBattlingAWyrm) {
  for (bool attacks : {true, false}) {
    Board board({.turn_player = attacks ? me : opponent});
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    Card wyrm = board.Place(me, LOCATION_MZONE, kWyrm);
    Card foe = board.Place(opponent, LOCATION_MZONE, kSynchro);
    Play play = attacks ? board.Attack(wyrm, foe) : board.Attack(foe, wyrm);
    play.By(me).Trigger(breaker).Resolve();
    EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE) && foe.IsLocation(LOCATION_GRAVE)) << attacks;
  }
  {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    Card foe = board.Place(opponent, LOCATION_HAND, {.attack = 500});
    board.SummonByEffect(foe).Resolve();
    board.Attack(breaker, foe).NeverOffering(breaker).Resolve();
  }
  {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    Card warrior = board.Place(me, LOCATION_MZONE);
    Card foe =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attack = 0});
    board.Attack(warrior, foe).NeverOffering(breaker).Resolve();
  }
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  Card foe = board.Place(opponent, LOCATION_MZONE, kSynchro);
  board.Attack(breaker, foe)
      .Trigger(breaker)
      .Meanwhile([&] { Duel::SendtoHand(foe, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
}

// The attacker goes to the Graveyard as the cost of its own trigger as the battle is confirmed,
// before the breaker's trigger: the breaker is not offered.
TEST(Swordsoul, TheBreakerIsNotOfferedAgainstAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  Card foe = board.Place(opponent, LOCATION_MZONE, kSynchro);
  board.MovesItselfOn(foe, EVENT_BATTLE_CONFIRM, Cost::SelfToGrave, true);
  board.Attack(foe, breaker).NeverOffering(breaker).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE) && breaker.IsLocation(LOCATION_MZONE));
}

// What befalls a card of the battle while the breaker waits: the attacked Wyrm or the breaker
// turned face-down and up again is still the card it was, and both are destroyed; the attacker so
// turned has had its attack cancelled, and nothing is destroyed; nor when the opponent's monster is
// taken, any of them is banished and returned, or the attack is negated.
TEST(Swordsoul, TheBreakerDestroysOnlyWhileTheBattleStandsAsItWas) {
  enum Who { kTheBreaker, kTheWyrm, kTheFoe };
  struct Case {
    Who who;
    WhileItWaits meanwhile;
    bool destroyed;
  };
  const WhileItWaits negated = {"the attack negated", [](Card) { Duel::NegateAttack(); }};
  for (const Case& row : {Case{kTheFoe, kTurnedFaceDownAndUp, false},
                          {kTheWyrm, kTurnedFaceDownAndUp, true},
                          {kTheBreaker, kTurnedFaceDownAndUp, true},
                          {kTheFoe, kTaken, false},
                          {kTheFoe, kBanishedAndReturned, false},
                          {kTheWyrm, kBanishedAndReturned, false},
                          {kTheBreaker, kBanishedAndReturned, false},
                          {kTheFoe, negated, false}}) {
    SCOPED_TRACE(testing::Message() << row.meanwhile.what << " " << row.who);
    Board board({.turn_player = opponent});
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    Card wyrm = board.Place(me, LOCATION_MZONE, kWyrm);
    Card foe = board.Place(opponent, LOCATION_MZONE, kSynchro);
    Card befallen = row.who == kTheFoe ? foe : row.who == kTheWyrm ? wyrm : breaker;
    board.Attack(foe, wyrm)
        .By(me)
        .Trigger(breaker)
        .Meanwhile([&] { row.meanwhile.befalls(befallen); })
        .Resolve();
    EXPECT_EQ(breaker.IsLocation(LOCATION_GRAVE) && breaker.IsReason(REASON_EFFECT), row.destroyed);
    EXPECT_EQ(foe.IsLocation(LOCATION_GRAVE) && foe.IsReason(REASON_EFFECT), row.destroyed);
  }
}

// Two breakers answer one battle: the later link destroys itself with the foe, and the earlier
// finds the foe gone and destroys nothing, not even itself.
TEST(Swordsoul, TwoBreakersDestroyTheFoeOnce) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kBreaker);
  Card second = board.Place(me, LOCATION_MZONE, kBreaker);
  Card wyrm = board.Place(me, LOCATION_MZONE, kWyrm);
  Card foe = board.Place(opponent, LOCATION_MZONE, kSynchro);
  board.Attack(wyrm, foe).Trigger(first).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE) && foe.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
}

// In either player's Main Phase, by Tributing a monster; once per turn by name.
TEST(Swordsoul, TheBreakerSummonsItselfByTributeInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card second = board.Place(me, LOCATION_HAND, kBreaker);
  EXPECT_FALSE(board.CanActivate(breaker));
  Card fodder = board.Place(me, LOCATION_MZONE);
  board.Fill(me, LOCATION_MZONE, 4);
  board.Do(opponent, [](const Call&) {})
      .Respond(breaker)
      .Choose({fodder})
      .Inspect([breaker] {
        auto info = Duel::GetOperationInfo(Duel::GetCurrentChain(), CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->cards.Equal(Group(breaker)));
        EXPECT_EQ(std::tuple(info->count, info->param), std::tuple(1, LOCATION_HAND));
      })
      .Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE) && fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(second));
}

}  // namespace
