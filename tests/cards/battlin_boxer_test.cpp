#include "board.h"

namespace {

constexpr Passcode kNumber = 10300821, kScout = 11522479, kComeback = 13313278, kCall = 19544412,
                   kCounter = 19688343, kXyz = 23232295, kDodge = 24184846, kNamed = 71921856;

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_BATTLIN_BOXER}};
const Plain kMemberXyz = {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_BATTLIN_BOXER}};
const Plain kCounterTrap = {.type = TYPE_TRAP | TYPE_COUNTER, .setcodes = {SET_COUNTER}};
constexpr Lying kFaceup = {.position = POS_FACEUP};

// The Rank 5 Xyz Monster on my field with that many plain materials, and the named one if asked.
Card PlaceNumber(Board& board, int materials, bool named = false) {
  Card card = board.Place(me, LOCATION_MZONE, kNumber);
  for (int i = 0; i < materials; ++i) board.Attach(card);
  if (named) board.Attach(card, kNamed);
  return card;
}

// An Xyz Monster of the opponent's that takes 2 monsters, and the 2 monsters on their field.
Card PlaceTheirXyz(Board& board) {
  Card xyz = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 4});
  xyz.EnableReviveLimit();
  Xyz::AddProcedure(xyz, {.level = 4, .count = 2});
  board.Fill(opponent, LOCATION_MZONE, 2);
  return xyz;
}

// ---- The Rank 5 Xyz Monster

TEST(BattlinBoxer, TheNumberGains200AttackForEachMaterial) {
  Board board;
  Card card = PlaceNumber(board, 3);
  EXPECT_EQ(card.GetAttack(), 2500 + 600);
}

TEST(BattlinBoxer, TheNumberDetachesTwoToNegateAnOpponentsSpecialSummonOncePerTurn) {
  Board board({.turn_player = opponent});
  Card card = PlaceNumber(board, 4);
  Card xyz = PlaceTheirXyz(board);
  board.SpecialSummon(xyz).ChooseAny(2).By(me).Respond(card).ChooseAny(2).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(card.GetOverlayCount(), 2);
  Card again = PlaceTheirXyz(board);
  board.SpecialSummon(again).ChooseAny(2).NeverOffering(card).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_MZONE));
}

TEST(BattlinBoxer, TheNumberNeedsTwoMaterialsAndAnOpponentsSummon) {
  Board board({.turn_player = opponent});
  Card card = PlaceNumber(board, 1);
  Card xyz = PlaceTheirXyz(board);
  board.SpecialSummon(xyz).ChooseAny(2).NeverOffering(card).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));

  Board mine;
  Card number = PlaceNumber(mine, 3);
  Card own = mine.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 4});
  own.EnableReviveLimit();
  Xyz::AddProcedure(own, {.level = 4, .count = 2});
  mine.Fill(me, LOCATION_MZONE, 2);
  mine.SpecialSummon(own).ChooseAny(2).NeverOffering(number).Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_MZONE));
}

TEST(BattlinBoxer, TheNumberNegatesNothingOnceItHasTooFewMaterials) {
  Board board({.turn_player = opponent});
  Card card = PlaceNumber(board, 2);
  Card xyz = PlaceTheirXyz(board);
  board.SpecialSummon(xyz)
      .ChooseAny(2)
      .By(me)
      .Respond(card)
      .Meanwhile([&] { card.RemoveOverlayCard(opponent, 1, 1, REASON_EFFECT); })
      .By(opponent)
      .ChooseAny()
      .Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
}

TEST(BattlinBoxer, WithTheNamedMaterialTheNumberTakesTheOpponentsBattlingMonster) {
  Board board;
  Card card = PlaceNumber(board, 1, true);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card sent = board.Place(me, LOCATION_DECK, kMember);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.Attack(boxer, theirs).Trigger(card).Choose(sent).No().Resolve();  // no attack replayed
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(card.GetOverlayCount(), 3);
}

TEST(BattlinBoxer, TheNumberAnswersTheOpponentsAttackOnAFaceupBoxerToo) {
  Board board({.turn_player = opponent});
  Card card = PlaceNumber(board, 0, true);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEUP_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Place(me, LOCATION_DECK, kMember);
  board.Attack(theirs, boxer).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_OVERLAY));
}

TEST(BattlinBoxer, TheNumberTakesNoMonsterWithoutTheNamedMaterialOrABoxerInBattle) {
  struct Case {
    const char* what;
    bool named;
    Plain attacker;
    Lying lying;
    bool direct;
  };
  for (const Case& test : {Case{"no named material", false, kMember, {}, false},
                           {"not a boxer", true, Plain{.type = TYPE_EFFECT}, {}, false},
                           {"a direct attack", true, kMember, {}, true}}) {
    SCOPED_TRACE(test.what);
    Board board;
    Card card = PlaceNumber(board, 1, test.named);
    Card attacker = board.Place(me, LOCATION_MZONE, test.attacker, test.lying);
    Card theirs = test.direct ? Card() : board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Place(me, LOCATION_DECK, kMember);
    board.Attack(attacker, theirs).NeverOffering(card).Resolve();
    EXPECT_EQ(card.GetOverlayCount(), test.named ? 2 : 1);
  }
}

TEST(BattlinBoxer, TheNumberAttachesNothingWhenTheMonsterLeftOrNothingWasSent) {
  Board board;
  Card card = PlaceNumber(board, 1, true);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card sent = board.Place(me, LOCATION_DECK, kMember);
  board.Attack(boxer, theirs)
      .Trigger(card)
      .Meanwhile([&] { Duel::GetControl(theirs, me); })
      .No()  // no attack replayed
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(theirs.IsLocation(LOCATION_OVERLAY));
}

// The opponent's attacker sends itself away as the cost of its own trigger before the Number's
// link is activated: the battle still names it, but the monster in the Graveyard is not attached.
TEST(BattlinBoxer, TheNumberAttachesNoAttackerThatLeftBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card card = PlaceNumber(board, 0, true);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEUP_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 500});
  board.MovesItselfOn(theirs, EVENT_ATTACK_ANNOUNCE, Cost::SelfToGrave);
  Card sent = board.Place(me, LOCATION_DECK, kMember);
  board.Attack(theirs, boxer).Trigger(theirs).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(card.GetOverlayCount(), 1);
}

// ---- The searcher

TEST(BattlinBoxer, TheScoutSearchesABoxerMonsterOrACounterCounterTrap) {
  for (auto [plain, offered] : {std::pair(kMember, true),
                                {kCounterTrap, true},
                                {Plain{.type = TYPE_TRAP, .setcodes = {SET_COUNTER}}, false},
                                {Plain{.type = TYPE_SPELL, .setcodes = {SET_BATTLIN_BOXER}}, false},
                                {Plain{.code = kScout}, false}}) {
    Board board({.deck = 0});
    Card card = board.Place(me, LOCATION_HAND, kScout);
    Card wanted =
        plain.code ? board.Place(me, LOCATION_DECK, kScout) : board.Place(me, LOCATION_DECK, plain);
    Play play = board.Summon(card);
    (offered ? play.Trigger(card) : play).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), offered);
  }
}

TEST(BattlinBoxer, TheScoutSearchesAfterASummonThatWasNotTheLastThingItsEffectDid) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kScout);
  Card wanted = board.Place(me, LOCATION_DECK, kMember);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(card, after).Trigger(card).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(BattlinBoxer, TheScoutSentByAnEffectRevivesABoxerOrSetsACounterTrap) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kScout);
  Card boxer = board.Place(me, LOCATION_GRAVE, kMember);
  board.Place(me, LOCATION_GRAVE, kScout);
  Card trap = board.Place(me, LOCATION_GRAVE, kCounterTrap);
  board.Destroy(opponent, card).By(me).Trigger(card).Option(aux::Stringid(kScout, 2)).Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));

  Board set;
  Card scout = set.Place(me, LOCATION_MZONE, kScout);
  Card counter = set.Place(me, LOCATION_GRAVE, kCounterTrap);
  set.Place(me, LOCATION_GRAVE, kScout);                         // of its own name: not revived
  set.Destroy(opponent, scout).By(me).Trigger(scout).Resolve();  // only the Set is on offer
  EXPECT_TRUE(counter.IsLocation(LOCATION_SZONE) && counter.IsFacedown());
}

TEST(BattlinBoxer, TheScoutsChosenOptionGivesTheEffectItsCategory) {
  struct Case {
    int option;
    Category category, declared;
  };
  for (Case with : {Case{2, CATEGORY_SPECIAL_SUMMON, CATEGORY_SPECIAL_SUMMON},
                    Case{3, CATEGORY_SET, CATEGORY_LEAVE_GRAVE}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kScout);
    board.Place(me, LOCATION_GRAVE, kMember);
    board.Place(me, LOCATION_GRAVE, kCounterTrap);
    Category category = CATEGORY_NONE;
    std::optional<OperationInfo> info;
    board.Destroy(opponent, card)
        .By(me)
        .Trigger(card)
        .Option(aux::Stringid(kScout, with.option))
        .Inspect([&] {
          category = Duel::GetChainInfo(1).triggering_effect.GetCategory();
          info = Duel::GetOperationInfo(1, with.declared);
        })
        .Resolve();
    EXPECT_EQ(category, with.category) << with.option;
    ASSERT_TRUE(info) << with.option;
    EXPECT_EQ(info->count, 1);
    EXPECT_EQ(info->places(), LOCATION_GRAVE);
  }
}

TEST(BattlinBoxer, TheScoutSentByBattleOrAfterItsSearchDoesNothingMore) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kScout);
  board.Place(me, LOCATION_GRAVE, kMember);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.EndTurn().Resolve();
  board.Attack(attacker, card).Resolve();  // by battle: not offered
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));

  Board searched;
  Card scout = searched.Place(me, LOCATION_HAND, kScout);
  searched.Place(me, LOCATION_DECK, kMember);
  searched.Place(me, LOCATION_GRAVE, kMember);
  searched.Summon(scout).Trigger(scout).Resolve();
  searched.Destroy(opponent, scout).Resolve();  // the turn's count is used: not offered
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// ---- The monster that answers battle damage

TEST(BattlinBoxer, TheComebackArrivesWhenITakeBattleDamageAndGainsThatMuch) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kComeback);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(attacker).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(BattlinBoxer, TheComebackDeclinedOrForTheOpponentsDamageStaysInTheHand) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kComeback);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(attacker).By(me).Decline(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 6200);

  Board mine;
  Card held = mine.Place(me, LOCATION_HAND, kComeback);
  mine.Attack(mine.Place(me, LOCATION_MZONE)).Resolve();  // the opponent's damage: not offered
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

// ---- The Spell

TEST(BattlinBoxer, TheCallSummonsABoxerThenDestroysUpToOneSpellOrTrapPerXyz) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCall);
  Card copy = board.Place(me, LOCATION_HAND, kCall);
  Card boxer = board.Place(me, LOCATION_HAND, kMember);
  board.Place(me, LOCATION_MZONE, kMemberXyz);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ}, {.position = POS_FACEDOWN_DEFENSE});
  Group traps = board.Fill(opponent, LOCATION_SZONE, 3, {.type = TYPE_TRAP});
  board.Activate(spell)
      .Choose(boxer)
      .Yes()
      .Offering({traps[0], traps[1], traps[2]})
      .Choose({traps[0], traps[1]})
      .Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(traps[0].IsLocation(LOCATION_GRAVE) && traps[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(traps[2].IsLocation(LOCATION_SZONE));
  board.Place(me, LOCATION_HAND, kMember);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(BattlinBoxer, TheCallDestroysNothingWithoutAnXyzOrWhenDeclined) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kCall);
  Card boxer = board.Place(me, LOCATION_HAND, kMember);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(spell).Choose(boxer).Resolve();  // no face-up Xyz: no question
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));

  Board declined;
  Card call = declined.Place(me, LOCATION_HAND, kCall);
  declined.Place(me, LOCATION_HAND, kMemberXyz);
  declined.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card other = declined.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  declined.Activate(call).No().Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_SZONE));

  Board none;
  Card empty = none.Place(me, LOCATION_HAND, kCall);
  none.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  EXPECT_FALSE(none.CanActivate(empty));
}

// ---- The Counter Trap

TEST(BattlinBoxer, TheCounterTradesAnXyzForTheNegationAndBecomesTheNextOnesMaterial) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCounter);
  Card own = board.Place(me, LOCATION_MZONE, kMemberXyz);
  Card same = board.Place(me, LOCATION_EXTRA, {.code = own.GetCode()});
  (void)same;
  Card next = board.Place(me, LOCATION_EXTRA, kMemberXyz);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(theirs).By(me).Respond(trap).Yes().Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(next.GetOverlayCount(), 1);

  Card copy = board.Place(me, LOCATION_SZONE, kCounter);
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(again).NeverOffering(copy).Resolve();  // once per turn
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(BattlinBoxer, TheCounterNeedsABoxerOrNumberXyzAndSummonsNoneOfTheSameName) {
  for (auto [plain, offered] :
       {std::pair(Plain{.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_NUMBER}}, true),
        {Plain{.type = TYPE_EFFECT | TYPE_XYZ}, false},
        {kMember, false}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCounter);
    Card own = board.Place(me, LOCATION_MZONE, plain);
    Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
    Play play = board.Activate(theirs);
    (offered ? play.By(me).Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(own.IsLocation(LOCATION_GRAVE), offered);
  }

  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kCounter);
  board.Place(me, LOCATION_MZONE, kXyz);
  Card same = board.Place(me, LOCATION_EXTRA, kXyz);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(theirs).By(me).Respond(trap).Resolve();  // no other name: no question
  EXPECT_TRUE(same.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

TEST(BattlinBoxer, TheCounterAnswersOnlyTheOpponentsMonsterEffects) {
  for (auto [player, type] : {std::pair(me, TYPE_MONSTER), {opponent, TYPE_TRAP}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kCounter);
    board.Place(me, LOCATION_MZONE, kMemberXyz);
    Card quick = board.PlaceQuick(player, type, action::Recover(100));
    board.Activate(quick).NeverOffering(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(player), 8100);
  }
}

// ---- The Rank 4 Xyz Monster

TEST(BattlinBoxer, TheGuardTakesTwoLevel4Boxers) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kXyz);
  Card first = board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card second = board.Place(me, LOCATION_MZONE, kMember);
  board.SpecialSummon(card).Choose({first, second}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(card.GetOverlayCount(), 2);
}

TEST(BattlinBoxer, TheGuardDetachesToSaveABoxerAndGains800EachTime) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(card);
  board.Attach(card);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  board.Destroy(opponent, boxer).By(me).Yes().ChooseAny().Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(card.GetOverlayCount(), 1);
  EXPECT_EQ(card.GetAttack(), 2800);
  board.Destroy(opponent, card).By(me).Yes().Resolve();  // itself too
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(card.GetAttack(), 3600);
  board.Destroy(opponent, boxer).Resolve();  // no material left: no question
  EXPECT_TRUE(boxer.IsLocation(LOCATION_GRAVE));
}

TEST(BattlinBoxer, TheGuardTurnedFacedownBeforeItsGainResolvesGainsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(card);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  board.Destroy(opponent, boxer)
      .By(me)
      .Yes()
      .ChooseAny()
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  ASSERT_TRUE(card.IsFacedown() && boxer.IsLocation(LOCATION_MZONE));
  Duel::ChangePosition(card, POS_FACEUP_ATTACK);
  EXPECT_EQ(card.GetAttack(), 2000);
}

TEST(BattlinBoxer, TheGuardSavesOnlyTheBoxerIPickAndNotAfterIDecline) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(card);
  board.Attach(card);
  Card first = board.Place(me, LOCATION_MZONE, kMember);
  Card second = board.Place(me, LOCATION_MZONE, kMember);
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Destroy(opponent, Group::FromCards({first, second, plain}))
      .By(me)
      .Yes()
      .ChooseAny()
      .Choose(second)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && plain.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(card.GetOverlayCount(), 1);

  Card third = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, third).Resolve();  // face-down: no question
  board.Destroy(opponent, second).By(me).No().Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(card.GetOverlayCount(), 1);
}

// ---- The monster that dodges

TEST(BattlinBoxer, TheDodgeBanishesABoxerUntilMyNextStandbyPhase) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kDodge);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(card).Choose(boxer).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(boxer.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_MZONE));
}

TEST(BattlinBoxer, UsedInMyOwnDrawPhaseTheDodgeBringsTheBoxerBackInThatStandbyPhase) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kDodge);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  board.EndTurn()
      .By(me)
      .RespondWhen([] { return Duel::IsTurnPlayer(me) && Duel::IsPhase(PHASE_DRAW); }, card)
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(boxer.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetTurnCount(), 4);
}

TEST(BattlinBoxer, UsedInMyOwnTurnTheDodgeKeepsTheBoxerAwayUntilMyFollowingTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kDodge);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  board.Activate(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_MZONE));
}

// Once the Boxer has left the banishment it is another card, even when it is banished again.
TEST(BattlinBoxer, TheDodgeLeavesAwayABoxerBroughtBackAndBanishedAgainMeanwhile) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDodge);
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  board.Activate(card).Choose(boxer).Resolve();
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(boxer, me); }).Resolve();
  board
      .Do(me,
          [&](const Call&) { Duel::Remove(boxer, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); })
      .Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_REMOVED));
}

TEST(BattlinBoxer, TheDodgeTakesNoMonsterThatLeftAndNoneButAFaceupBoxerOfMine) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDodge);
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, kMember);
  EXPECT_FALSE(board.CanActivate(card));
  Card boxer = board.Place(me, LOCATION_MZONE, kMember);
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(boxer, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(boxer.IsLocation(LOCATION_HAND));
}

// What the Scout, the Call and the Counter take at resolution is declared for no player: here the
// cards are the opponent's.
TEST(BattlinBoxer, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, kScout);
    board.Place(opponent, LOCATION_DECK, kMember);
    board.Summon(card)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  for (auto [option, category] :
       {std::pair(2, CATEGORY_SPECIAL_SUMMON), {3, CATEGORY_LEAVE_GRAVE}}) {
    Board board;
    Card card = board.Place(opponent, LOCATION_MZONE, kScout);
    board.Place(opponent, LOCATION_GRAVE, kMember);
    board.Place(opponent, LOCATION_GRAVE, kCounterTrap);
    board.Destroy(me, card)
        .By(opponent)
        .Trigger(card)
        .Option(aux::Stringid(kScout, option))
        .Inspect([category] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, LOCATION_GRAVE); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kCall);
    board.Place(opponent, LOCATION_HAND, kMember);
    board.Activate(spell)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND);
          ExpectPossiblyDeclaredFrom(1, CATEGORY_DESTROY, 1, PLAYER_0, LOCATION_ONFIELD);
        })
        .Resolve();
  }
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kCounter);
    board.Place(opponent, LOCATION_MZONE, kMemberXyz);
    Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
    board.Activate(mine)
        .By(opponent)
        .Respond(trap)
        .Inspect([] {
          ExpectPossiblyDeclaredFrom(2, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
        })
        .Resolve();
  }
}

}  // namespace
