#include "board.h"

namespace {

constexpr Passcode kDestroyer = 18816758, kDrawer = 19932396, kBouncer = 22009013,
                   kGranter = 26722601, kBooster = 27207573, kShield = 27541267;

constexpr Lying kTributed = {.summoned = SUMMON_TYPE_TRIBUTE};

Plain Steelswarm(int level = 4, int attack = 1000) {
  return {.setcodes = {SET_STEELSWARM}, .race = RACE_FIEND, .level = level, .attack = attack};
}

// Only a face-up Steelswarm monster that was Tribute Summoned pays: not one Special or Normal
// Summoned without Tributes, nor an lswarm monster outside the Steelswarm.
TEST(Lswarm, TheReturnCostNeedsATributeSummonedSteelswarm) {
  struct Case {
    Plain monster;
    Lying lying;
    bool pays;
  };
  const Case cases[] = {
      {Steelswarm(6), kTributed, true},
      {Steelswarm(6), {.summoned = SUMMON_TYPE_SPECIAL}, false},
      {Steelswarm(4), {.summoned = SUMMON_TYPE_NORMAL}, false},
      {{.setcodes = {SET_LSWARM}, .level = 6}, kTributed, false},
      {Steelswarm(6), {.position = POS_FACEDOWN_DEFENSE, .summoned = SUMMON_TYPE_TRIBUTE}, false},
  };
  for (Passcode passcode : {kDestroyer, kDrawer}) {
    for (const Case& c : cases) {
      Board board;
      board.Place(me, LOCATION_MZONE, c.monster, c.lying);
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
      EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, passcode)), c.pays) << passcode;
    }
  }
}

// The Trap declares its destruction, and the Spell its draw of 1 for its player.
TEST(Lswarm, TheTrapDestroysAndTheSpellDraws) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, Steelswarm(6), kTributed);
  Card second = board.Place(me, LOCATION_MZONE, Steelswarm(6), kTributed);
  Card victim = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(board.Place(me, LOCATION_SZONE, kDestroyer))
      .Choose({first})
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, victim, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(drawer)
      .Inspect([] {
        Effect draw = Duel::GetChainInfo(1).triggering_effect;
        EXPECT_EQ(draw.GetCategory(), CATEGORY_DRAW);
        EXPECT_FALSE(draw.IsHasProperty(EFFECT_FLAG_PLAYER_TARGET));
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, me);
        EXPECT_EQ(Duel::GetChainInfo(1).target_param, 1);
        std::optional<OperationInfo> declared = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        ASSERT_TRUE(declared.has_value());
        EXPECT_EQ(declared->count, 0);
        EXPECT_EQ(declared->player, me);
        EXPECT_EQ(declared->param, 1);
      })
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

// Tribute Summoned with a Steelswarm among its Tributes, it may pay 1000 to return up to 2 of the
// opponent's cards; with other Tributes it is not offered.
TEST(Lswarm, TheBouncerNeedsASteelswarmTribute) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_HAND, kBouncer);
  board.Place(me, LOCATION_MZONE, Steelswarm());
  Card first = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card third = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Summon(bouncer).Trigger(bouncer).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(third.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 7000);

  Board other;
  Card plain_tributed = other.Place(me, LOCATION_HAND, kBouncer);
  other.Place(me, LOCATION_MZONE, {.setcodes = {SET_LSWARM}});
  other.Place(opponent, LOCATION_MZONE, Plain{});
  other.Summon(plain_tributed).NeverOffering(plain_tributed).Resolve();
  EXPECT_TRUE(plain_tributed.IsTributeSummoned());
}

// A Tribute Summon that Tributes nothing runs no material check: the Steelswarm Tributed for an
// earlier summon of the card does not count for it.
TEST(Lswarm, TheBouncerForgetsTheTributesOfAnEarlierSummon) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_HAND, kBouncer);
  board.Place(me, LOCATION_MZONE, Steelswarm());
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Summon(bouncer).Decline(bouncer).Resolve();
  board.SendToHand(me, bouncer).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  SingleEffect(bouncer, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  board.Summon(bouncer).NeverOffering(bouncer).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE) && bouncer.IsTributeSummoned());
}

// Each Tribute Summon of another Steelswarm monster, mine or the opponent's, grants one more
// Normal Summon or Set this turn; a Tribute Summon of another monster does not.
TEST(Lswarm, TheGranterGrantsASummonAfterASteelswarmTributeSummon) {
  Board board;
  board.Place(me, LOCATION_MZONE, kGranter);
  Card fodder = board.Place(me, LOCATION_MZONE, Plain{});
  Card plain = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Summon(plain).Choose({fodder}).Resolve();
  Card next = board.Place(me, LOCATION_HAND, Steelswarm(4));
  EXPECT_FALSE(board.CanSummon(next));

  Board mine;
  mine.Place(me, LOCATION_MZONE, kGranter);
  Card tribute = mine.Place(me, LOCATION_MZONE, Plain{});
  mine.Summon(mine.Place(me, LOCATION_HAND, Steelswarm(5))).Choose({tribute}).Resolve();
  Card extra = mine.Place(me, LOCATION_HAND, Plain{});
  EXPECT_TRUE(mine.CanSummon(extra));
  EXPECT_TRUE(mine.CanSet(extra));
  mine.Summon(extra).Resolve();
  EXPECT_FALSE(mine.CanSummon(mine.Place(me, LOCATION_HAND, Plain{})));

  Board theirs({.turn_player = opponent});
  Card watching = theirs.Place(me, LOCATION_MZONE, kGranter);
  theirs.Place(opponent, LOCATION_MZONE, Plain{});
  theirs.Summon(theirs.Place(opponent, LOCATION_HAND, Steelswarm(5))).Resolve();
  EXPECT_TRUE(theirs.Place(me, LOCATION_HAND, Plain{}).IsHasEffect(EFFECT_EXTRA_SUMMON_COUNT));
  EXPECT_TRUE(watching.IsFaceup());
}

// The cost is a Steelswarm monster from the Deck; the gain lasts the turn and may come in the
// Damage Step before damage is calculated.
TEST(Lswarm, TheBoosterRaisesASteelswarmInTheDamageStep) {
  Board board;
  Card booster = board.Place(me, LOCATION_SZONE, kBooster);
  Card fed = board.Place(me, LOCATION_DECK, Steelswarm());
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_STEELSWARM}});
  Card attacker = board.Place(me, LOCATION_MZONE, Steelswarm(4, 1500));
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, wall)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, booster)
      .Offering({fed})
      .Choose({fed})
      .Resolve();
  EXPECT_TRUE(fed.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wall.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(attacker.GetAttack(), 2300);
  board.EndTurn().Resolve();
  EXPECT_EQ(attacker.GetAttack(), 1500);
}

// A target turned face-down meanwhile gains nothing.
TEST(Lswarm, TheBoosterSkipsATargetTurnedFaceDown) {
  Board board;
  Card booster = board.Place(me, LOCATION_SZONE, kBooster);
  board.Place(me, LOCATION_DECK, Steelswarm());
  Card target = board.Place(me, LOCATION_MZONE, Steelswarm(4, 1500));
  board.Activate(booster)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(target, POS_FACEUP_ATTACK);
  EXPECT_EQ(target.GetAttack(), 1500);
}

// Face-up lswarm monsters, Steelswarm ones too, shrug off every other Spell and Trap effect this
// turn, mine as well; monster effects still reach them, and a monster that arrives later is bare.
TEST(Lswarm, TheShieldGuardsFromOtherSpellsAndTraps) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  EXPECT_FALSE(board.CanActivate(shield));
  Card lswarm = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_LSWARM}});
  Card steelswarm = board.Place(me, LOCATION_MZONE, Steelswarm());
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(shield).Resolve();
  std::vector<Effect> immunity = steelswarm.GetCardEffect(EFFECT_IMMUNE_EFFECT);
  ASSERT_EQ(immunity.size(), 1u);
  EXPECT_EQ(immunity[0].GetDescription(), aux::SystemString(3100));
  EXPECT_TRUE(immunity[0].IsHasProperty(EFFECT_FLAG_CLIENT_HINT));
  board
      .Do(
          me,
          [&](const Call&) {
            Duel::Destroy(lswarm, REASON_EFFECT);
            Duel::Destroy(steelswarm, REASON_EFFECT);
          },
          TYPE_SPELL)
      .Resolve();
  EXPECT_TRUE(lswarm.IsOnField() && steelswarm.IsOnField());
  board.Destroy(opponent, plain).Resolve();
  EXPECT_FALSE(plain.IsOnField());
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(lswarm, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(lswarm.IsOnField());
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(lswarm, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_FALSE(lswarm.IsOnField());
  Card late = board.Place(me, LOCATION_MZONE, Steelswarm());
  board.Destroy(opponent, late).Resolve();
  EXPECT_FALSE(late.IsOnField());
  board.EndTurn().Resolve();
  board.Destroy(opponent, steelswarm).Resolve();
  EXPECT_FALSE(steelswarm.IsOnField());
}

// The activation names its Damage Step hint once, as the one mask read in both turns.
TEST(Lswarm, TheBoosterGivesItsDamageStepHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_SZONE, kBooster), EFFECT_TYPE_ACTIVATE, LOCATION_NONE,
                    TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP);
}

}  // namespace
