/*
 * Stages small duels and asserts how card effects change battles, targeting and destruction. Tests
 * place cards on a Board by passcode, or as plain monsters with chosen statistics, then drive
 * attacks, summons and turn changes and read life points, locations or attack options. Board
 * actions are finished by Resolve(), with expected prompts chained in before it. State carries
 * over within one Board, so loops over cases build a fresh one per pass.
 */
#include "board.h"

namespace {

constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

// The question is asked from inside a running effect because the answer depends on who targets:
// the callback queries the card with call.e, an effect of player by. It writes through a reference
// to the local, so Resolve() must run before the return; without the callback the answer stays
// false.
bool IsTargetable(Board& board, Player by, Card card) {
  bool targetable = false;
  board.Do(by, [&](const Call& call) { targetable = card.IsCanBeEffectTarget(call.e); }).Resolve();
  return targetable;
}

TEST(BattleRules, DirectAttackersPassAMonster) {
  for (Passcode code : {12472242, 21347810, 2792265, 20939559}) {
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, code);
    board.Place(opponent, LOCATION_MZONE, Plain{}, kSetMonster);
    // Without a target the attack is direct, so the full ATK is lost although a set monster stands
    // there.
    board.Attack(attacker).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - attacker.GetAttack()) << code;
    // A copy that has not attacked yet meets a monster face-down in Attack Position as well, which
    // stops only 20939559.
    Card second = board.Place(me, LOCATION_MZONE, code);
    board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_ATTACK});
    EXPECT_EQ(second.GetAttackableTarget().direct, code != 20939559) << code;
  }
}

TEST(BattleRules, ASecondAttackAndNoThird) {
  struct Case {
    Passcode code;
    bool field;
    int attacks;
  };
  for (auto [code, field, attacks] : {Case{12296376, false, 2},
                                      {21015833, false, 2},
                                      {22609617, false, 2},
                                      {24435369, false, 1},
                                      {24435369, true, 2}}) {
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, code);
    // The field card lies on the opponent's side and still counts: 24435369 has one attack without
    // it, two with it.
    if (field) board.Place(opponent, LOCATION_FZONE, CARD_UMI);
    for (int i = 0; i < attacks; ++i) board.Attack(attacker).Resolve();
    EXPECT_FALSE(board.CanAttack(attacker)) << code;
    EXPECT_EQ(attacker.IsAbleToChangeControler(), code != 22609617) << code;
  }
}

TEST(BattleRules, PiercingIsItsOwnOrSharedWithWaterDwellers) {
  struct Case {
    Passcode code;
    Race ally;
    bool shared;
  };
  for (auto [code, race, shared] : {Case{11125718, RACE_FISH, false},
                                    {30464153, RACE_SEASERPENT, true},
                                    {30464153, RACE_AQUA, true},
                                    {30464153, RACE_BEAST, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    Card ally = board.Place(me, LOCATION_MZONE, {.race = race});
    Group walls = board.Fill(opponent, LOCATION_MZONE, 2, {.defense = 0}, kDefending);
    board.Attack(monster, walls[0]).Resolve();
    board.Attack(ally, walls[1]).Resolve();
    // Against DEF 0 a piercing attack deals its whole ATK. Beside 30464153 an Aqua ally adds its
    // 1000, giving 8000 - ATK - 1000; a Beast ally adds nothing and leaves 8000 - ATK.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - monster.GetAttack() - (shared ? 1000 : 0)) << code;
  }
}

TEST(BattleRules, TheOpponentsSeaMonstersDoNotPierce) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, 30464153);
  Card aqua = board.Place(opponent, LOCATION_MZONE, {.race = RACE_AQUA, .attack = 1000});
  Card wall = board.Place(me, LOCATION_MZONE, {.defense = 0}, kDefending);
  board.Attack(aqua, wall).Resolve();
  // Proves that the battle took place; otherwise the untouched life points could also mean that no
  // attack happened.
  EXPECT_TRUE(wall.IsReason(REASON_BATTLE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(BattleRules, ABattledMonsterKeepsItsPositionAfterTheAttackerIsGone) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, 12296376);
  Group walls = board.Fill(opponent, LOCATION_MZONE, 2, {.defense = 2000}, kSetMonster);
  board.Attack(attacker, walls[0]).Resolve();
  // The attacker leaves before the turn ends, so the ban seen afterwards cannot depend on its
  // presence.
  board.Destroy(opponent, attacker).Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanReposition(walls[0]));
  EXPECT_TRUE(board.CanReposition(walls[1]));
}

// The monster it battled keeps its position rule while it stays face-up on the field, taken by its
// opponent too; turned face-down and back, it is free again.
TEST(BattleRules, TheBattledMonstersPositionRuleWhileItStays) {
  for (Disturbance way : {Disturbance::kTaken, Disturbance::kTurnedAndBack}) {
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, 12296376);
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(attacker, wall).Resolve();
    board.Do(me, [&](const Call&) { Undergo(wall, way); }).Resolve();
    board.EndTurn().Resolve();
    // A monster is repositioned in its controller's turn. Once taken it is mine, so one turn
    // change reaches the opponent's turn and a second is needed to reach mine.
    if (way == Disturbance::kTaken) board.EndTurn().Resolve();
    EXPECT_EQ(board.CanReposition(wall), way == Disturbance::kTurnedAndBack);
  }
}

TEST(BattleRules, TheListedCardsAreHelpedOnlyOnTheOwnSide) {
  Board board;
  board.Place(me, LOCATION_MZONE, 14512825);
  Card mine = board.Place(me, LOCATION_FZONE, CARD_STROMBERG);
  Card theirs = board.Place(opponent, LOCATION_FZONE, CARD_STROMBERG);
  EXPECT_TRUE(IsTargetable(board, me, mine));
  EXPECT_FALSE(IsTargetable(board, opponent, mine));
  // One effect of mine hits both cards, so the survival of my copy shows protection even from my
  // own effects.
  board.Destroy(me, mine + theirs).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_FALSE(theirs.IsOnField());

  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.Place(me, LOCATION_MZONE).GetAttackableTarget().direct);
  board.Attack(board.Place(me, LOCATION_MZONE, 78527720)).Resolve();
}

TEST(BattleRules, OthersWaitUntilItHasAttackedEveryMonster) {
  Board board;
  Card leader = board.Place(me, LOCATION_MZONE, 15894048);
  Card follower = board.Place(me, LOCATION_MZONE);
  // The follower is checked before each attack, so with one of the two walls done it must still be
  // waiting.
  for (Card wall : board.Fill(opponent, LOCATION_MZONE, 2, {.defense = 2500}, kDefending)) {
    EXPECT_FALSE(board.CanAttack(follower));
    board.Attack(leader, wall).Resolve();
  }
  EXPECT_FALSE(board.CanAttack(leader));
  EXPECT_TRUE(board.CanAttack(follower));
}

TEST(BattleRules, TheLoserIsBanished) {
  Board board;
  Card loser = board.Place(opponent, LOCATION_MZONE);
  board.Attack(board.Place(me, LOCATION_MZONE, 16475472), loser).Resolve();
  EXPECT_TRUE(loser.IsLocation(LOCATION_REMOVED));
}

TEST(BattleRules, NobodyTargetsDragonsEvenImmuneOnes) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, 17985575);
  for (Player side : {me, opponent}) {
    Card dragon = board.Place(side, LOCATION_MZONE, {.race = RACE_DRAGON});
    // Immunity to monster effects would shut out a protection applied to the dragon itself, so the
    // guard's rule has to hold without acting on the dragon.
    board.Affect(dragon, EFFECT_IMMUNE_EFFECT,
                 [](Effect, Effect other) { return other.IsMonsterEffect(); });
    EXPECT_FALSE(IsTargetable(board, me, dragon) || IsTargetable(board, opponent, dragon));
  }
  EXPECT_TRUE(IsTargetable(board, opponent, guard));
}

TEST(BattleRules, CountedSurvivalsReturnEachTurnAndCoverOnlyBattle) {
  for (auto [code, survivals] : {std::pair{18325492, 1}, {28859794, 2}}) {
    SCOPED_TRACE(code);
    Board board;
    Card wall = board.Place(opponent, LOCATION_MZONE, code, kDefending);
    Card copy = board.Place(opponent, LOCATION_MZONE, code);
    board.Destroy(me, copy).Resolve();
    EXPECT_FALSE(copy.IsOnField());
    Group attackers = board.Fill(me, LOCATION_MZONE, 3, {.attack = 2000});
    // Uses up one survival. Were the count not renewed, the wall would fall one attack too early
    // after the two turn changes.
    board.Attack(attackers[0], wall).Resolve();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    // One attack more than the count: with 2 survivals the wall outlives i = 0 and 1 and falls at
    // i = 2.
    for (int i = 0; i <= survivals; ++i) {
      board.Attack(attackers[i], wall).Resolve();
      EXPECT_EQ(wall.IsOnField(), i < survivals);
    }
  }
}

TEST(BattleRules, ConditionalProtectionFromBattle) {
  struct Case {
    const char* name;
    Passcode code;
    Lying lying;
    int hand;
    Plain attacker;
    bool survives;
  };
  // Rows sharing a passcode vary one condition at a time. An Xyz attacker has a Rank and no Level,
  // so 30276969, which resists Level 4, must not resist Rank 4. The hand counted is that of the
  // monster's controller.
  const Case cases[] = {
      {"empty hand", 23421244, {}, 0, {}, true},
      {"a card in hand", 23421244, {}, 1, {}, false},
      {"empty hand, defending", 23421244, kDefending, 0, {}, false},
      {"Level 4", 30276969, {}, 0, {.level = 4}, true},
      {"Level 3", 30276969, {}, 0, {.level = 3}, false},
      {"Rank 4", 30276969, {}, 0, {.type = TYPE_XYZ}, false},
      {"Attack Position", 27618634, {}, 0, {}, true},
      {"Defense Position", 27618634, kDefending, 0, {}, false},
  };
  for (const Case& test : cases) {
    Board board;
    Card monster = board.Place(opponent, LOCATION_MZONE, test.code, test.lying);
    board.Fill(opponent, LOCATION_HAND, test.hand);
    board.Attack(board.Place(me, LOCATION_MZONE, test.attacker), monster).Resolve();
    EXPECT_EQ(monster.IsOnField(), test.survives) << test.name;
  }
}

TEST(BattleRules, AnotherPlantIsDestroyedInstead) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 19505896);
  Card copy = board.Place(me, LOCATION_MZONE, 19505896);
  Group plants = board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_PLANT});
  board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT}, kSetMonster);
  // The copy, being a replacement itself, is offered none.
  board.Destroy(opponent, monster + plants[0])
      .By(me)
      .Yes()
      .Offering({copy, plants[1]})
      .Choose(copy)
      .Resolve();
  EXPECT_TRUE(monster.IsOnField());
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE) && copy.IsReason(REASON_REPLACE));
  board.Destroy(opponent, monster).By(me).No().Resolve();
  EXPECT_FALSE(monster.IsOnField());
  EXPECT_TRUE(plants[1].IsOnField());
}

TEST(BattleRules, EachAttackCostsLifePoints) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 21417692);
  Card second = board.Place(me, LOCATION_MZONE, 21417692);
  // 2000 pays for one attack and leaves exactly 1000, the price of the next: enough for the copy,
  // while 999 is not.
  Duel::SetLP(me, 2000);
  board.Attack(first).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 1000);
  EXPECT_TRUE(board.CanAttack(second)) << "with just enough to pay";
  Duel::SetLP(me, 999);
  EXPECT_FALSE(board.CanAttack(second));
}

TEST(BattleRules, ImmunityNeedsTheFieldAndCoversOnlySpells) {
  struct Case {
    bool field;
    CardType by;
    bool survives;
  };
  // The first row is the protected case. The second drops the field card and the third swaps the
  // Spell for a Trap; either change alone lets the destruction through.
  for (auto [field, by, survives] :
       {Case{true, TYPE_SPELL, true}, {false, TYPE_SPELL, false}, {true, TYPE_TRAP, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 24128274);
    if (field) board.Place(me, LOCATION_FZONE, CARD_UMI);
    auto destroy = [&](const Call&) { Duel::Destroy(monster, REASON_EFFECT); };
    board.Do(opponent, destroy, by).Resolve();
    EXPECT_EQ(monster.IsOnField(), survives);
  }
}

TEST(BattleRules, AttacksAreDrawnToItsCopiesAndFaceDownMonsters) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE);
  // Two copies are used to show that neither hides the other. The face-up plain monster placed
  // after them is the one left out of the set.
  Group open = Group::FromCards({board.Place(opponent, LOCATION_MZONE, 25034083),
                                 board.Place(opponent, LOCATION_MZONE, 25034083),
                                 board.Place(opponent, LOCATION_MZONE, Plain{}, kSetMonster)});
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.Equal(open));
}

TEST(BattleRules, NoTrapCardAnswersItsNormalSummon) {
  Board board;
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The condition accepts both kinds of summon, so when the Trap is not offered, its own timing is
  // not the cause.
  Activation(trap)
      .Does(action::Recover(100))
      .SetCondition([](const Call&) {
        return Duel::CheckEvent(EVENT_SUMMON_SUCCESS) || Duel::CheckEvent(EVENT_SPSUMMON_SUCCESS);
      })
      .Register();
  // Already face-up, this Trap only uses an effect, which the ban on activating Trap Cards leaves
  // alone.
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Quick(lasting, LOCATION_SZONE, EVENT_SUMMON_SUCCESS).Does(action::Recover(200)).Register();
  board.Summon(board.Place(me, LOCATION_HAND, 26082229))
      .NeverOffering(trap)
      .Respond(lasting)
      .Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, 26082229)).Respond(trap).Resolve();
  // 200 from the continuous Trap at the Normal Summon plus 100 from the set Trap at the Special
  // Summon.
  EXPECT_EQ(Duel::GetLP(opponent), 8300);
}

TEST(BattleRules, BattledMonstersAreHeldUntilItChangesPosition) {
  Board board;
  Card holder = board.Place(opponent, LOCATION_MZONE, 27618634);
  Group attackers = board.Fill(me, LOCATION_MZONE, 3);
  board.Attack(attackers[0], holder).Resolve();
  board.Attack(attackers[1], holder).Resolve();
  // Leaving the field ends the hold: attackers[1] comes back free, though it battled the holder
  // just as attackers[0] did.
  board.Destroy(opponent, attackers[1]).Resolve();
  board.SummonByEffect(attackers[1]).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanReposition(attackers[0]));
  EXPECT_FALSE(board.CanAttack(attackers[0]));
  EXPECT_TRUE(board.CanAttack(attackers[1]) && board.CanAttack(attackers[2]));

  // The position change frees attackers[0]. The holder goes back to Attack Position because
  // 27618634 survives battle there and not in defense, as ConditionalProtectionFromBattle shows,
  // and it must stand to hold the next attacker.
  for (Position position : {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK}) {
    board.Do(opponent, [&](const Call&) { Duel::ChangePosition(holder, position); }).Resolve();
  }
  // A new battle holds only the new monster.
  board.Attack(attackers[2], holder).Resolve();
  EXPECT_FALSE(attackers[2].CanAttack());
  EXPECT_TRUE(board.CanAttack(attackers[0]));
}

// A monster that left and came back is not held again by the copy it battled before, even when it
// has battled another copy since.
TEST(BattleRules, AMonsterThatCameBackIsHeldOnlyByTheCopyItBattledSince) {
  Board board;
  Card first = board.Place(opponent, LOCATION_MZONE, 27618634);
  Card second = board.Place(opponent, LOCATION_MZONE, 27618634);
  Card attacker = board.Place(me, LOCATION_MZONE);
  board.Attack(attacker, first).Resolve();
  board.Destroy(opponent, attacker).Resolve();
  board.SummonByEffect(attacker).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(attacker, second).Resolve();
  // The second copy's hold is released on purpose, so that only a revived hold by the first could
  // still stop the attacker.
  board.Do(opponent, [&](const Call&) { Duel::ChangePosition(second, POS_FACEUP_DEFENSE); })
      .Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(attacker));
  // The first copy kept its position, so its hold was not ended that way.
  EXPECT_TRUE(first.IsPosition(POS_FACEUP_ATTACK));
}

}  // namespace
