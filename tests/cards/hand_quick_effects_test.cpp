#include "board.h"
#include "summon_kinds.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kFieldSpellPlacer = 2932235;
constexpr Passcode kInsectEquip = 14457896;
constexpr Passcode kDirectStopper = 18964575;
constexpr Passcode kEffectShield = 20450925;
constexpr Passcode kSummonDrawer = 23434538;
constexpr Passcode kGraveBanisher = 24508238;
constexpr Passcode kBoost = 25727454;
constexpr Passcode kDarkDrain = 26914168;

void Hurt(Board& board, Player by, int amount, Player hurt = me) {
  board.Do(by, [=](const Call&) { Duel::Damage(hurt, amount, REASON_EFFECT); }).Resolve();
}

TEST(HandQuickEffects, OnlyTheOpponentsDirectAttackIsStoppedWithTheBattlePhase) {
  enum Attack { kDirect, kOnAMonster, kMine };
  for (Attack attack : {kDirect, kOnAMonster, kMine}) {
    Board board({.turn_player = attack == kMine ? me : opponent});
    Card c = board.Place(me, LOCATION_HAND, kDirectStopper);
    Player attacking = attack == kMine ? me : opponent;
    Card attacker = board.Place(attacking, LOCATION_MZONE, {.attack = 1500});
    Card next = board.Place(attacking, LOCATION_MZONE, {.attack = 1500});
    Card defender = attack == kOnAMonster ? board.Place(me, LOCATION_MZONE, {.defense = 2000},
                                                        {.position = POS_FACEUP_DEFENSE})
                                          : Card();
    if (attack != kDirect) {
      board.Attack(attacker, defender).NeverOffering(c).Resolve();
      continue;
    }
    board.Attack(attacker).Respond(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_DISCARD));
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_FALSE(board.CanAttack(next));
  }
}

// The opponent's attacker, which I own, returns to my hand as the cost of its own trigger: it is
// still the opponent's direct attack that the card answers, and with the attack gone there is
// nothing to negate, so the Battle Phase goes on.
TEST(HandQuickEffects, TheDirectStopperStillAnswersAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kDirectStopper);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500}, {.owner = me});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand, true);
  board.Attack(attacker).Respond(c).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND) && attacker.IsControler(me));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_DISCARD));
  EXPECT_TRUE(board.CanAttack(next));
}

// My own attacker, which the opponent owns, returns to their hand as the cost of its own trigger:
// it is still my direct attack, which the card does not answer.
TEST(HandQuickEffects, TheDirectStopperDoesNotAnswerMyAttackerThatLeftForItsOwner) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDirectStopper);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500}, {.owner = opponent});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand);
  board.Attack(attacker).Trigger(attacker).NeverOffering(c).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND) && attacker.IsControler(opponent));
  EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
}

// The attacker banished and returned while the stopper waits is a new card, no longer attacking:
// there is no attack to negate, and the Battle Phase goes on.
TEST(HandQuickEffects, TheDirectStopperEndsNoBattlePhaseWhenTheAttackerHasMovedOn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kDirectStopper);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker)
      .Respond(c)
      .Meanwhile([&] { kBanishedAndReturned.befalls(attacker); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_DISCARD));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(board.CanAttack(next));
}

// Two stoppers answer one direct attack: the later link negates it and ends the Battle Phase; the
// earlier finds nothing left to negate.
TEST(HandQuickEffects, TwoDirectStoppersEndTheBattlePhaseOnce) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_HAND, kDirectStopper);
  Card second = board.Place(me, LOCATION_HAND, kDirectStopper);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker).Respond(first).Respond(second).Resolve();
  EXPECT_TRUE(first.IsReason(REASON_DISCARD) && second.IsReason(REASON_DISCARD));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(board.CanAttack(next));
}

TEST(HandQuickEffects, TheBoostGoesToMyBattlingMonsterBeforeDamage) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card c = board.Place(me, LOCATION_HAND, kBoost);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
    if (turn == me) {
      board.Attack(mine, theirs).Respond(c).Resolve();
    } else {
      board.Attack(theirs, mine).Respond(c).Resolve();
    }
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(mine.GetAttack(), 1300);
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 7900);
  }
}

// My battling monster moved on while the boost waits: turned face-down and back, or taken by the
// opponent, it is still the monster of the battle that the boost was for and gains the 300 where it
// stands; banished and put back, it is a new card out of the battle, and gains nothing.
TEST(HandQuickEffects, TheBoostStaysWithTheMonsterOfItsBattle) {
  struct Case {
    Disturbance way;
    int attack;
  };
  for (Player turn : {me, opponent}) {
    for (auto [way, attack] : {Case{Disturbance::kTurnedAndBack, 1300},
                               {Disturbance::kTaken, 1300},
                               {Disturbance::kPutBack, 1000}}) {
      SCOPED_TRACE(testing::Message() << (turn == me) << " " << static_cast<int>(way));
      Board board({.turn_player = turn});
      Card c = board.Place(me, LOCATION_HAND, kBoost);
      Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000, .defense = 3000});
      Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 3000});
      board.Attack(turn == me ? mine : theirs, turn == me ? theirs : mine)
          .Respond(c)
          .Meanwhile([&] { Undergo(mine, way); })
          .Resolve();
      EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
      EXPECT_EQ(mine.GetAttack(), attack);
      EXPECT_EQ(theirs.GetAttack(), 500);
    }
  }
}

TEST(HandQuickEffects, TheDrainTakesTheOpposingMonstersWholeAttack) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDarkDrain);
  Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
  board.Attack(mine, theirs).Respond(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(theirs.GetAttack(), 0);
  board
      .Do(opponent,
          [=](const Call&) {
            SingleEffect(theirs, EFFECT_UPDATE_ATTACK).SetValue(500).RegisterOn(theirs);
          })
      .Resolve();
  EXPECT_EQ(theirs.GetAttack(), 500);
}

// An opponent's monster turned face-down before the drain resolves loses nothing, flipped or not.
TEST(HandQuickEffects, TheDrainWeakensNoFacedownMonster) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDarkDrain);
  Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
  board.Attack(mine, theirs)
      .Respond(c)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  board.ChangePosition(opponent, theirs, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1800);
}

// A battling monster taken while the drain waits: the two no longer stand for the player and the
// opponent, and neither loses its ATK, least of all my DARK monster gone over to the opponent. One
// banished and put back is a new card, out of the battle: nothing is lost either.
TEST(HandQuickEffects, TheDrainWeakensNoMonsterOnceASideWasTakenOrLeft) {
  struct Case {
    bool on_mine;
    Disturbance way;
  };
  for (Case c : {Case{true, Disturbance::kTaken}, Case{false, Disturbance::kTaken},
                 Case{true, Disturbance::kPutBack}, Case{false, Disturbance::kPutBack}}) {
    SCOPED_TRACE(testing::Message() << c.on_mine << " " << static_cast<int>(c.way));
    Board board;
    Card drain = board.Place(me, LOCATION_HAND, kDarkDrain);
    Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .attack = 1000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800, .defense = 3000},
                              {.position = POS_FACEUP_DEFENSE});
    board.Attack(mine, theirs)
        .Respond(drain)
        .Meanwhile([&] { Undergo(c.on_mine ? mine : theirs, c.way); })
        .Resolve();
    EXPECT_TRUE(drain.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(mine.GetAttack(), 1000);
    EXPECT_EQ(theirs.GetAttack(), 1800);
  }
}

TEST(HandQuickEffects, TheDrainNeedsMyDarkMonsterAndAnAttackTarget) {
  for (Attribute attribute : {ATTRIBUTE_LIGHT, ATTRIBUTE_DARK}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kDarkDrain);
    Card mine = board.Place(me, LOCATION_MZONE, {.attribute = attribute, .attack = 1000});
    Card theirs = attribute == ATTRIBUTE_LIGHT
                      ? board.Place(opponent, LOCATION_MZONE, {.attack = 500})
                      : Card();
    board.Attack(mine, theirs).NeverOffering(c).Resolve();
  }
}

TEST(HandQuickEffects, TheDrainReturnsToTheHandFromTheFieldOnlyFaceUp) {
  for (bool turned : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kDarkDrain);
    board.Activate(c)
        .Inspect([&] {
          ExpectDeclared(1, CATEGORY_TOHAND, Group(c), me);
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_MZONE);
        })
        .Meanwhile([&] {
          if (turned) Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_HAND), !turned);
  }
}

TEST(HandQuickEffects, TheShieldStopsAllEffectDamageButNotBattleDamage) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kEffectShield);
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsReason(REASON_DISCARD));
  Hurt(board, opponent, 500);
  Hurt(board, me, 500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Hurt(board, opponent, 500, opponent);
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.EndTurn().Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 700});
  board.Attack(attacker).Resolve();
  Hurt(board, opponent, 500);
  EXPECT_EQ(Duel::GetLP(me), 8000 - 700 - 500);
}

TEST(HandQuickEffects, TheBanisherTakesOnlyFromTheOpponentsGraveyard) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kGraveBanisher);
  Card mine = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Activate(c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_DISCARD));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(HandQuickEffects, TheDrawerDrawsForEachOfTheOpponentsSpecialSummons) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kSummonDrawer);
  Card twin = board.Place(me, LOCATION_HAND, kSummonDrawer);
  board.Activate(c).Resolve();
  EXPECT_FALSE(board.CanActivate(twin));
  auto hand = [] { return Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE); };
  int before = hand();
  Group three;
  for (int i = 0; i < 3; ++i) three.AddCard(board.Place(opponent, LOCATION_HAND));
  board.Do(opponent, [=](const Call&) { Duel::SpecialSummon(three, opponent); }).Resolve();
  EXPECT_EQ(hand(), before + 1);
  Card a = board.Place(opponent, LOCATION_HAND), b = board.Place(opponent, LOCATION_HAND);
  board
      .Do(opponent,
          [=](const Call&) {
            Duel::SpecialSummon(a, opponent);
            Duel::SpecialSummon(b, opponent);
          })
      .Resolve();
  EXPECT_EQ(hand(), before + 3);
  Card mine = board.Place(me, LOCATION_HAND);
  board.Do(me, [=](const Call&) { Duel::SpecialSummon(mine, me); }).Resolve();
  EXPECT_EQ(hand(), before + 3);
}

// A summon by a procedure of any kind is made by no activated effect: it draws at once.
TEST(HandQuickEffects, TheDrawerDrawsAtOnceForASummonByProcedure) {
  for (SummonKind kind : kAllSummonKinds) {
    if (kind == SummonKind::kEffect) continue;
    SCOPED_TRACE(NameOf(kind));
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kSummonDrawer);
    board.Activate(c).Resolve();
    LaidSummon summon = LaySummon(board, kind, {}, opponent);
    int before = Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE);
    summon.play.Resolve();
    ASSERT_TRUE(summon.monster.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND, LOCATION_NONE), before + 1);
    EXPECT_FALSE(Duel::HasFlagEffect(me, kSummonDrawer));
  }
}

TEST(HandQuickEffects, TheEquipMakesAnInsectAndFoilsItsAttackOnAnInsect) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, kInsectEquip);
  Card insect = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT, .attack = 500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, insect)
      .RespondWhen([] { return bool(Duel::GetAttacker()); }, c)
      .Choose({attacker})
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_SZONE) && c.GetEquipTarget() == attacker);
  EXPECT_TRUE(attacker.IsRace(RACE_INSECT));
  EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// The Insect that was attacked moved on while the equip waited: banished and put back, it is a new
// card out of the battle, and the attack is not foiled for it: the attacker, which now shuns
// Insects, is offered the replay on my other monster. Taken or turned face-down and back, it is
// still the attack target, and the attack fails with no replay.
TEST(HandQuickEffects, TheEquipFoilsTheAttackOnlyOnAnInsectStillInTheBattle) {
  for (Disturbance way :
       {Disturbance::kPutBack, Disturbance::kTaken, Disturbance::kTurnedAndBack}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_HAND, kInsectEquip);
    Card insect = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT, .attack = 500});
    board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .attack = 500});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Play play = board.Attack(attacker, insect)
                    .RespondWhen([] { return bool(Duel::GetAttacker()); }, c)
                    .Choose({attacker})
                    .Meanwhile([&] { Undergo(insect, way); });
    if (way == Disturbance::kPutBack) (void)play.By(opponent).No();  // the replay declined
    play.Resolve();
    EXPECT_EQ(c.GetEquipTarget(), attacker);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(HandQuickEffects, TheEquipGoesToTheGraveyardWithoutAZone) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kInsectEquip);
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .level = 7});
  board.Activate(c)
      .Meanwhile([&] { board.Fill(me, LOCATION_SZONE, 5); })
      .NeverOffering(c)
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
}

TEST(HandQuickEffects, TheEquipSummonsABigInsectWhenItLeavesTheZone) {
  for (int level : {7, 6}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kInsectEquip);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card insect = board.Place(me, LOCATION_HAND, {.race = RACE_INSECT, .level = level});
    board.Activate(c).Resolve();
    ASSERT_EQ(c.GetEquipTarget(), monster);
    if (level == 6) {
      board.Destroy(opponent, c).NeverOffering(c).Resolve();
      continue;
    }
    board.Destroy(opponent, c).Trigger(c).Resolve();
    EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE));
  }
}

TEST(HandQuickEffects, ThePlacerSetsTheFieldSpellAndLocksTheExtraDeckTillMyNextTurnEnds) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kFieldSpellPlacer);
  Card spell = board.Place(me, LOCATION_DECK, 39513225);
  Card twin = board.Place(me, LOCATION_HAND, kFieldSpellPlacer);
  board.Place(me, LOCATION_DECK, 39513225);
  board.Activate(c).Choose({spell}).Resolve();
  EXPECT_FALSE(board.CanActivate(twin));
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_FZONE) && spell.IsFaceup());
  // This turn, the opponent's turn and my next turn.
  for (bool locked : {true, true, true, false}) {
    EXPECT_EQ(bool(Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_SPECIAL_SUMMON)), locked);
    board.EndTurn().Resolve();
  }
}

TEST(HandQuickEffects, ThePlacerTakesTheFieldSpellFromTheHandToo) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kFieldSpellPlacer);
  Card spell = board.Place(me, LOCATION_HAND, 39513225);
  board.Activate(c).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_FZONE));
}

TEST(HandQuickEffects, ThePlacerReturnsForAnXyzAndShieldsOnlyFromMyOwnEffects) {
  for (bool gone : {false, true}) {
    Board board({.turn_player = opponent});
    Card c = board.Place(me, LOCATION_GRAVE, kFieldSpellPlacer);
    Card xyz = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ});
    board.SummonByEffect(xyz)
        .Trigger(c)
        .Meanwhile([&] {
          if (gone) Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE) && c.IsControler(me), !gone);
    Hurt(board, me, 500);
    EXPECT_EQ(Duel::GetLP(me), 8000);
    Hurt(board, opponent, 500);
    EXPECT_EQ(Duel::GetLP(me), 7500);
    Hurt(board, opponent, 500, opponent);
    EXPECT_EQ(Duel::GetLP(opponent), 7500);
    Card copy = board.Place(me, LOCATION_GRAVE, kFieldSpellPlacer);  // once a turn by name
    board.SummonByEffect(board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ}))
        .NeverOffering(copy)
        .Resolve();
  }
}

}  // namespace
