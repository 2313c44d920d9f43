#include "board.h"

namespace {

constexpr Passcode kReplacer = 11642993, kAlerter = 19951423, kLink = 20515672,
                   kBanisher = 21368442, kDeployer = 22180094, kField = 23377425,
                   kPurger = 27383719;

const Plain kSForce = {.setcodes = {SET_S_FORCE}};
const Plain kSForceSpell = {.type = TYPE_SPELL, .setcodes = {SET_S_FORCE}};

// The opponent's monsters in the column of a face-up S-Force monster of mine are banished whenever
// they leave the field, face-down or immune ones too; others, and those beside a face-down S-Force
// monster only, go where they were sent.
TEST(SForce, TheBanisherBanishesWhatLeavesAWatchedColumn) {
  struct Case {
    int sequence;  // of the opponent's monster; mine stand at 0 (the banisher) and 4
    Position position;
    bool immune;
    bool banished;
  };
  for (Case row :
       {Case{4, POS_FACEUP_ATTACK, false, true}, Case{4, POS_FACEDOWN_DEFENSE, false, true},
        Case{4, POS_FACEUP_ATTACK, true, true}, Case{2, POS_FACEUP_ATTACK, false, false},
        Case{0, POS_FACEUP_ATTACK, false, false}}) {
    Board board;
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher, {.sequence = 0});
    board.Place(me, LOCATION_MZONE, kSForce, {.position = POS_FACEDOWN_DEFENSE, .sequence = 4});
    Card monster = board.Place(opponent, LOCATION_MZONE, {},
                               {.position = row.position, .sequence = row.sequence});
    ASSERT_EQ(banisher.GetColumnGroup().IsContains(monster), row.sequence == 4);
    // Immune to effects, it is destroyed by battle.
    if (row.immune) {
      board.Affect(monster, EFFECT_IMMUNE_EFFECT, [](Effect, Effect) { return true; });
      board.Attack(banisher, monster).Resolve();
    } else {
      board.Destroy(me, Group(monster)).Resolve();
    }
    EXPECT_EQ(monster.IsLocation(LOCATION_REMOVED), row.banished) << row.sequence;
    EXPECT_EQ(monster.IsLocation(LOCATION_GRAVE), !row.banished) << row.sequence;
  }
}

// The search takes an S-Force card of another name, once per turn by name across copies.
TEST(SForce, TheBanisherSearchesOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kBanisher);
  Card second = board.Place(me, LOCATION_HAND, kBanisher);
  Card same = board.Place(me, LOCATION_DECK, kBanisher);
  Card spell = board.Place(me, LOCATION_DECK, kSForceSpell);
  board.Place(me, LOCATION_DECK);
  board.Summon(first).Trigger(first).Offering({spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  board.Place(me, LOCATION_DECK, kSForce);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
}

// Special Summoned, the purger revives an S-Force card of another name; Normal Summoned, nothing.
TEST(SForce, ThePurgerRevivesAnotherSForceCard) {
  Board board;
  Card purger = board.Place(me, LOCATION_HAND, kPurger);
  board.Place(me, LOCATION_GRAVE, kPurger);
  Card revived = board.Place(me, LOCATION_GRAVE, kSForce);
  board.Place(me, LOCATION_GRAVE, {.level = 4});
  board.SummonByEffect(purger).Trigger(purger).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_HAND, kPurger);
  board.Place(me, LOCATION_GRAVE, kSForce);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  Board normal;
  Card summoned = normal.Place(me, LOCATION_HAND, kPurger);
  normal.Place(me, LOCATION_GRAVE, kSForce);
  normal.Summon(summoned).NeverOffering(summoned).Resolve();
}

// For an S-Force card banished from the hand, the purger destroys every opposing monster in the
// column of a face-up S-Force monster of mine, and no other; once per turn.
TEST(SForce, ThePurgerDestroysTheWatchedColumns) {
  Board board;
  Card purger = board.Place(me, LOCATION_MZONE, kPurger, {.sequence = 0});
  board.Place(me, LOCATION_MZONE, kSForce, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  Card watched = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4});
  Card also =
      board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE, .sequence = 3});
  Card free = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
  EXPECT_FALSE(board.CanActivate(purger));
  Card cost = board.Place(me, LOCATION_HAND, kSForceSpell);
  board.Place(me, LOCATION_HAND, kSForce);
  board.Activate(purger).Choose({cost}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(watched.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(also.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(free.IsLocation(LOCATION_MZONE));
  board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4});
  EXPECT_FALSE(board.CanActivate(purger));
}

// The Field Spell may search an S-Force monster as it is activated, and only one is activated a
// turn.
TEST(SForce, TheFieldSpellSearchesOnActivation) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card second = board.Place(me, LOCATION_HAND, kField);
  Card monster = board.Place(me, LOCATION_DECK, kSForce);
  board.Place(me, LOCATION_DECK, kSForceSpell);
  board.Activate(field).Yes().Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
  EXPECT_FALSE(board.CanActivate(second));

  // Taken back before it resolves, it searches nothing.
  Board gone;
  Card taken = gone.Place(me, LOCATION_HAND, kField);
  Card left = gone.Place(me, LOCATION_DECK, kSForce);
  gone.Activate(taken).Meanwhile([&] { Duel::SendtoHand(taken, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

// An S-Force monster attacked from its own column survives the battle, once per turn; one attacked
// from another column is offered nothing.
TEST(SForce, TheFieldSpellShieldsAgainstAttacksFromTheColumn) {
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card defender = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_S_FORCE}, .attack = 500},
                                {.sequence = 0});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.sequence = 4});
    board.Affect(attacker, EFFECT_EXTRA_ATTACK, 1);
    board.Attack(attacker, defender).Trigger(field).Resolve();
    EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 6500);
    // Once per turn: the second attack is not answered.
    board.Attack(attacker, defender).NeverOffering(field).Resolve();
    EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(me, LOCATION_FZONE, kField);
    Card defender = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_S_FORCE}, .attack = 500},
                                {.sequence = 0});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.sequence = 3});
    board.Attack(attacker, defender).NeverOffering(field).Resolve();
    EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  }
}

// An opponent's monster in a watched column: beside the deployer it can attack only my monsters of
// its column and never directly; beside the Link monster it can attack all but those, and directly.
// One in another column is free either way.
TEST(SForce, TheLocksShapeTheAttacksOfTheWatchedColumns) {
  struct Case {
    Passcode lock;
    int attacker_sequence;
    bool column_attackable, other_attackable, direct;
  };
  for (Case row : {Case{kDeployer, 4, true, false, false}, Case{kLink, 4, false, true, true},
                   Case{kDeployer, 3, true, true, true}, Case{kLink, 3, true, true, true}}) {
    Board board({.turn_player = opponent});
    Card lock = board.Place(me, LOCATION_MZONE, row.lock, {.sequence = 0});
    Card other = board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = row.attacker_sequence});
    Card bystander = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
    board.Affect(attacker, EFFECT_DIRECT_ATTACK, 1);
    Card::AttackTargets targets = attacker.GetAttackableTarget();
    EXPECT_EQ(targets.monsters.IsContains(lock), row.column_attackable) << row.lock;
    EXPECT_EQ(targets.monsters.IsContains(other), row.other_attackable) << row.lock;
    EXPECT_EQ(targets.direct, row.direct) << row.lock;
    // A monster outside the watched column, asked after it, keeps all its targets.
    EXPECT_TRUE(bystander.GetAttackableTarget().monsters.IsContains(lock)) << row.lock;
    EXPECT_TRUE(bystander.GetAttackableTarget().monsters.IsContains(other)) << row.lock;
  }
}

// For an S-Force card banished from the hand, the deployer returns to the hand and an S-Force card
// of another name comes from the Deck in Defense Position; once per turn by name.
TEST(SForce, TheDeployerTradesItselfForADefender) {
  Board board;
  Card deployer = board.Place(me, LOCATION_MZONE, kDeployer);
  Card second = board.Place(me, LOCATION_MZONE, kDeployer);
  Card cost = board.Place(me, LOCATION_HAND, kSForceSpell);
  board.Place(me, LOCATION_HAND, kSForce);
  board.Place(me, LOCATION_DECK, kDeployer);
  Card defender = board.Place(me, LOCATION_DECK, kSForce);
  board.Activate(deployer).Choose({cost}).Offering({defender}).Choose({defender}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(deployer.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_DEFENSE));
  board.Place(me, LOCATION_DECK, kSForce);
  EXPECT_FALSE(board.CanActivate(second));

  // Gone from the field before it resolves, it brings nothing out.
  Board gone;
  Card leaving = gone.Place(me, LOCATION_MZONE, kDeployer);
  gone.Place(me, LOCATION_HAND, kSForce);
  Card kept = gone.Place(me, LOCATION_DECK, kSForce);
  gone.Activate(leaving).Meanwhile([&] { Duel::SendtoGrave(leaving, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(leaving.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

// The Link monster shuffles an S-Force monster into the Deck and may bring back a banished face-up
// S-Force card; only in a Main Phase.
TEST(SForce, TheLinkMonsterShufflesAndReturnsABanishedCard) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card shuffled = board.Place(me, LOCATION_MZONE, kSForce);
  board.Place(me, LOCATION_MZONE, {});
  Card back = board.Place(me, LOCATION_REMOVED, kSForce, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED, kSForce, {.position = POS_FACEDOWN});
  board.Activate(link).Choose({shuffled}).Yes().Choose({back}).Resolve();
  EXPECT_TRUE(shuffled.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(back.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(link));  // once per turn, though it could return itself

  Board battle;
  Card in_battle = battle.Place(me, LOCATION_MZONE, kLink);
  battle.ToBattlePhase().Resolve();
  EXPECT_FALSE(battle.CanActivate(in_battle));
}

TEST(SForce, TheLinkMonsterNeedsOneNonLinkSForceMonster) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_S_FORCE}, .level = 1});
  EXPECT_FALSE(board.CanSpecialSummon(link));
  board.Place(me, LOCATION_MZONE, {.level = 4});
  EXPECT_FALSE(board.CanSpecialSummon(link));
  board.Place(me, LOCATION_MZONE, kSForce);
  EXPECT_TRUE(board.CanSpecialSummon(link));
}

// The alerter searches an S-Force monster of another name, and draws only with an opposing monster
// in its column; once per turn by name.
TEST(SForce, TheAlerterSearchesAndDrawsFacingAMonster) {
  Board board;
  Card alerter = board.Place(me, LOCATION_HAND, kAlerter);
  Card second = board.Place(me, LOCATION_HAND, kAlerter);
  board.Place(me, LOCATION_DECK, kAlerter);
  board.Place(me, LOCATION_DECK, kSForceSpell);
  Card monster = board.Place(me, LOCATION_DECK, kSForce);
  Card drawn = board.Place(me, LOCATION_DECK);
  board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4});
  board.Summon(alerter)
      .InZone(0)
      .Trigger(alerter)
      .Offering({monster})
      .Choose({monster})
      .Yes()
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, kSForce);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  // Gone from the field before the search resolves, it is not asked about the draw.
  Board gone;
  Card leaving = gone.Place(me, LOCATION_HAND, kAlerter);
  Card looked_for = gone.Place(me, LOCATION_DECK, kSForce);
  gone.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4});
  gone.Summon(leaving)
      .InZone(0)
      .Trigger(leaving)
      .Meanwhile([&] { Duel::SendtoGrave(leaving, REASON_EFFECT); })
      .Choose({looked_for})
      .Resolve();
  EXPECT_TRUE(looked_for.IsLocation(LOCATION_HAND));

  // Facing no monster, it is not asked about the draw.
  Board alone;
  Card searcher = alone.Place(me, LOCATION_HAND, kAlerter);
  Card found = alone.Place(me, LOCATION_DECK, kSForce);
  alone.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  alone.Summon(searcher).InZone(0).Trigger(searcher).Choose({found}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
}

// An opposing monster effect activated in the Monster Zone, in the column of any monster of mine,
// strengthens my face-up S-Force monsters; one from another column is not answered.
TEST(SForce, TheAlerterAnswersAColumnActivation) {
  for (int sequence : {4, 1}) {
    Board board({.turn_player = opponent});
    Card alerter = board.Place(me, LOCATION_MZONE, kAlerter, {.sequence = 2});
    board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
    Card kin = board.Place(me, LOCATION_MZONE, kSForce, {.sequence = 1});
    Card plain = board.Place(me, LOCATION_MZONE, {.attack = 1000}, {.sequence = 4});
    Card activator = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = sequence});
    Quick(activator, LOCATION_MZONE).SetOperation([](const Call&) {}).Register();
    if (sequence == 4) {
      board.Activate(activator).Trigger(alerter).Resolve();
      EXPECT_EQ(alerter.GetAttack(), 2800);
      EXPECT_EQ(kin.GetAttack(), 2000);
    } else {
      board.Activate(activator).NeverOffering(alerter).Resolve();
      EXPECT_EQ(alerter.GetAttack(), 1800);
    }
    EXPECT_EQ(plain.GetAttack(), 1000);
  }
}

// The activating monster's zone decides by the engine's column rule, an Extra Monster Zone too; an
// effect activated from the hand is never in a column, whatever its place in the hand.
TEST(SForce, TheAlerterCountsAnExtraMonsterZoneButNotTheHand) {
  for (Location from : {LOCATION_EMZONE, LOCATION_HAND}) {
    Board board({.turn_player = opponent});
    Card alerter = board.Place(me, LOCATION_MZONE, kAlerter, {.sequence = 3});
    board.Place(opponent, LOCATION_HAND);
    Card activator = board.Place(opponent, from);
    Quick(activator, from == LOCATION_HAND ? LOCATION_HAND : LOCATION_MZONE)
        .SetOperation([](const Call&) {})
        .Register();
    if (from == LOCATION_EMZONE) {
      board.Activate(activator).Trigger(alerter).Resolve();
      EXPECT_EQ(alerter.GetAttack(), 2800);
    } else {
      ASSERT_EQ(activator.GetSequence(), 1);
      board.Activate(activator).NeverOffering(alerter).Resolve();
      EXPECT_EQ(alerter.GetAttack(), 1800);
    }
  }
}

// The lasting Trap pays an S-Force monster's banishing cost with an S-Force card of another name
// from the Deck, once per turn; with only its own name left there, the cost is paid from the hand.
TEST(SForce, TheReplacerPaysFromTheDeckOncePerTurn) {
  Board board;
  Card replacer = board.Place(me, LOCATION_SZONE, kReplacer, {.position = POS_FACEUP});
  board.Place(me, LOCATION_DECK, kReplacer);
  Card sent = board.Place(me, LOCATION_DECK, kSForceSpell);
  Card kept = board.Place(me, LOCATION_HAND, kSForceSpell);
  Card purger = board.Place(me, LOCATION_MZONE, kPurger, {.sequence = 0});
  Card watched = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4});
  board.Activate(purger).Yes().Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(watched.IsLocation(LOCATION_GRAVE));
  // Spent, it is not offered for the deployer's cost, which is paid from the hand.
  Card deployer = board.Place(me, LOCATION_MZONE, kDeployer);
  board.Place(me, LOCATION_DECK, kSForceSpell);
  board.Place(me, LOCATION_DECK, kSForce);
  board.Activate(deployer).Choose({kept}).Decline(replacer).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_REMOVED));

  Board only_own;
  Card unused = only_own.Place(me, LOCATION_SZONE, kReplacer, {.position = POS_FACEUP});
  only_own.Place(me, LOCATION_DECK, kReplacer);
  Card paid = only_own.Place(me, LOCATION_HAND, kSForceSpell);
  Card other = only_own.Place(me, LOCATION_MZONE, kPurger, {.sequence = 0});
  only_own.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4});
  only_own.Activate(other).Decline(unused).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));

  // It cannot send the deployer's only deployable Deck card.
  Board last;
  last.Place(me, LOCATION_SZONE, kReplacer, {.position = POS_FACEUP});
  Card hand = last.Place(me, LOCATION_HAND, kSForceSpell);
  Card only = last.Place(me, LOCATION_DECK, kSForce);
  Card trader = last.Place(me, LOCATION_MZONE, kDeployer);
  last.Activate(trader).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(only.IsLocation(LOCATION_MZONE));
}

// A banishment lets it banish an opposing card, and then move an S-Force monster to a free zone.
TEST(SForce, TheReplacerAnswersABanishment) {
  Board board;
  Card replacer = board.Place(me, LOCATION_SZONE, kReplacer, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, kSForce, {.sequence = 0});
  Card grave = board.Place(opponent, LOCATION_GRAVE);
  Card banished = board.Place(me, LOCATION_GRAVE);
  board.Banish(me, banished)
      .Trigger(replacer)
      .Choose({grave})
      .Yes()
      .Choose({monster})
      .ChooseZones(1u << 3)
      .Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(monster.GetSequence(), 3);
}

}  // namespace
