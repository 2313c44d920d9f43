/*
 * Plays attacks and whole turns on a duel board and compares what comes out, mostly Life Points,
 * card locations and the events seen, with numbers worked out by hand. A test places cards, gives
 * them rules with Affect or registers effects of their own, scripts the expected offers and
 * choices on a Play, and lets Resolve carry it out. Watchers write into locals captured by
 * reference, so those locals must live until the last Resolve. Life Points start at 8000 for both
 * players, and a default board stands in my turn 3, which the turn counts below rely on.
 */
#include <functional>
#include <vector>

#include "board.h"
#include "turn.h"

namespace {

// ATK and DEF get the same number, so one strength per fighter serves whatever position it is in:
// 1500 against 1000 is a margin of 500 in Attack Position and in Defense Position alike.
Card Monster(Board& board, Player player, int attack, Position position = POS_FACEUP_ATTACK) {
  return board.Place(player, LOCATION_MZONE, {.attack = attack, .defense = attack},
                     {.position = position});
}

// A Set Trap of the opponent's that answers an attack.
Card Answer(Board& board, std::function<void()> action) {
  // It is placed face-down, so the attack's announcement is met by an ordinary Trap activation
  // that the test must script with Respond.
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The action is copied into the operation and runs when the Trap resolves, not here. Whatever it
  // captures by reference has to outlive the Resolve that follows.
  Activation(trap, EVENT_ATTACK_ANNOUNCE).SetOperation([action] { action(); }).Register();
  return trap;
}

TEST(Battle, DamageAndDestruction) {
  // One effect given to one fighter before the attack. The value counts only for codes that read
  // one, such as the damage changes; the others are simply switched on with the default 1.
  struct Rule {
    bool on_attacker;
    EffectCode code;
    int value = 1;
  };
  // The two damages are what each player loses from 8000, and the two last fields say who lies in
  // the Graveyard afterwards.
  struct Case {
    const char* name;
    int attacker, target;
    Position position;
    std::vector<Rule> rules;
    int my_damage, their_damage;
    bool attacker_dies, target_dies;
  };
  // The Defense rows use a face-down target, so they also cover the flip that the attack brings
  // about before damage is calculated.
  constexpr Position kAttack = POS_FACEUP_ATTACK, kDefense = POS_FACEDOWN_DEFENSE;
  // clang-format off
  const Case cases[] = {
      {"stronger", 1500, 1000, kAttack, {}, 0, 500, false, true},
      {"weaker", 1000, 1500, kAttack, {}, 500, 0, true, false},
      {"equal", 1000, 1000, kAttack, {}, 0, 0, true, true},
      {"both without ATK", 0, 0, kAttack, {}, 0, 0, false, false},
      {"over DEF", 1500, 1000, kDefense, {}, 0, 0, false, true},
      {"under DEF", 1000, 1500, kDefense, {}, 500, 0, false, false},
      {"equal to DEF", 1000, 1000, kDefense, {}, 0, 0, false, false},
      {"piercing", 1500, 1000, kDefense, {{true, EFFECT_PIERCE}}, 0, 500, false, true},
      {"double piercing", 1500, 1000, kDefense, {{true, EFFECT_PIERCE, DOUBLE_DAMAGE}}, 0, 1000, false, true},
      {"indestructible", 1500, 1000, kAttack, {{false, EFFECT_INDESTRUCTABLE_BATTLE}}, 0, 500, false, false},
      {"avoided", 1500, 1000, kAttack, {{false, EFFECT_AVOID_BATTLE_DAMAGE}}, 0, 0, false, true},
      {"avoided by the winner", 1500, 1000, kAttack, {{true, EFFECT_AVOID_BATTLE_DAMAGE}}, 0, 500, false, true},
      {"none dealt", 1500, 1000, kAttack, {{true, EFFECT_NO_BATTLE_DAMAGE}}, 0, 0, false, true},
      {"reflected", 1500, 1000, kAttack, {{false, EFFECT_REFLECT_BATTLE_DAMAGE}}, 500, 0, false, true},
      {"shared and halved", 1501, 1000, kAttack,
       {{true, EFFECT_BOTH_BATTLE_DAMAGE}, {true, EFFECT_CHANGE_BATTLE_DAMAGE, HALF_DAMAGE}}, 251, 251, false, true},
      {"fixed, not doubled", 1500, 1000, kAttack,
       {{true, EFFECT_CHANGE_BATTLE_DAMAGE, 400}, {true, EFFECT_CHANGE_BATTLE_DAMAGE, DOUBLE_DAMAGE}}, 0, 400, false, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board;
    Card attacker = Monster(board, me, c.attacker);
    Card target = Monster(board, opponent, c.target, c.position);
    // The rules go on after both fighters stand on the field and before the attack, since each one
    // is attached to a fighter already placed.
    for (Rule rule : c.rules)
      board.Affect(rule.on_attacker ? attacker : target, rule.code, rule.value);
    board.Attack(attacker, target).Resolve();
    // In "shared and halved" the margin is 1501 - 1000 = 501, and its half is rounded up to 251
    // for both players, leaving 7749 each. In "fixed, not doubled" the set amount of 400 wins over
    // the doubling, leaving the opponent 7600.
    EXPECT_EQ(Duel::GetLP(me), 8000 - c.my_damage);
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - c.their_damage);
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), c.attacker_dies);
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), c.target_dies);
    // This holds for each row: a face-down target was turned up by the attack, and it stays so
    // whether it survived or went to the Graveyard.
    EXPECT_TRUE(target.IsFaceup());
  }
}

// One battle has to raise all the listed events. The face-down target gives the flip, and piercing
// gives battle damage against a Defense Position monster, 1500 - 1000 = 500; without it the two
// battle damage events would be missing.
TEST(Battle, EventsComeInOrderAndTheLoserStaysUntilTheEnd) {
  Board board;
  Card attacker = Monster(board, me, 1500);
  Card target = Monster(board, opponent, 1000, POS_FACEDOWN_DEFENSE);
  board.Affect(attacker, EFFECT_PIERCE);
  // A snapshot taken while the event is handled. The defaulted comparison is what lets the two
  // vectors be compared as a whole.
  struct Seen {
    EventCode event;
    Phase phase;
    bool faceup, calculated, on_field;
    bool operator==(const Seen&) const = default;
  };
  // The list is both the set of events watched and the order they must come in. Damage counts as
  // calculated from the flip event on, and the loser is still on the field at EVENT_BATTLED but
  // gone from EVENT_BATTLE_DESTROYING on.
  const std::vector<Seen> expected = {
      {EVENT_ATTACK_ANNOUNCE, PHASE_BATTLE_STEP, false, false, true},
      {EVENT_BE_BATTLE_TARGET, PHASE_BATTLE_STEP, false, false, true},
      {EVENT_BATTLE_START, PHASE_DAMAGE, false, false, true},
      {EVENT_BATTLE_CONFIRM, PHASE_DAMAGE, true, false, true},
      {EVENT_PRE_DAMAGE_CALCULATE, PHASE_DAMAGE_CAL, true, false, true},
      {EVENT_PRE_BATTLE_DAMAGE, PHASE_DAMAGE_CAL, true, false, true},
      {EVENT_BATTLE_DAMAGE, PHASE_DAMAGE_CAL, true, false, true},
      {EVENT_FLIP, PHASE_DAMAGE, true, true, true},
      {EVENT_BATTLED, PHASE_DAMAGE, true, true, true},
      {EVENT_BATTLE_DESTROYING, PHASE_DAMAGE, true, true, false},
      {EVENT_BATTLE_DESTROYED, PHASE_DAMAGE, true, true, false},
      {EVENT_DAMAGE_STEP_END, PHASE_DAMAGE, true, true, false},
  };
  std::vector<Seen> seen;
  for (const Seen& step : expected) {
    // There is one watcher per expected step, all writing to the same vector. An event that came
    // twice, not at all or out of turn would make the vectors differ.
    DuelWatcher(attacker, step.event)
        .SetOperation([&seen, event = step.event, target] {
          seen.push_back({event, Duel::GetCurrentPhase(), target.IsFaceup(),
                          Duel::IsDamageCalculated(), target.IsOnField()});
        })
        .RegisterFor(me);
  }
  board.Attack(attacker, target).Resolve();
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(target.IsBattleDestroyed());
  EXPECT_EQ(target.GetReasonCard(), attacker);
  // The battle position is the one in which the target was attacked. It stays readable although
  // the card has since been turned face-up and has left the field.
  EXPECT_EQ(target.GetBattlePosition(), POS_FACEDOWN_DEFENSE);
  // With the battle over there is no attacker any more, and the empty card handle converts to
  // false.
  EXPECT_FALSE(Duel::GetAttacker());
}

// 1500 against 2000 DEF destroys neither fighter, so the mark set by hand at EVENT_BATTLED is the
// only one. It has to be cleared by the time the Damage Step ends, or the attacker would go on
// reading as destroyed by battle.
TEST(Battle, AFighterThatAnEffectMarkedDestroyedIsNoLongerMarkedOnceTheBattleHasSentItsLosers) {
  Board board;
  Card attacker = Monster(board, me, 1500);
  Card target = Monster(board, opponent, 2000, POS_FACEUP_DEFENSE);
  DuelWatcher(attacker, EVENT_BATTLED)
      .SetOperation([attacker] { attacker.SetStatus(STATUS_BATTLE_DESTROYED, true); })
      .RegisterFor(me);
  // It starts as true, so the test also fails if the watcher at the end of the Damage Step never
  // runs.
  bool marked_at_the_end = true;
  DuelWatcher(attacker, EVENT_DAMAGE_STEP_END)
      .SetOperation([attacker, &marked_at_the_end] {
        marked_at_the_end = attacker.IsStatus(STATUS_BATTLE_DESTROYED);
      })
      .RegisterFor(me);
  board.Attack(attacker, target).Resolve();
  EXPECT_TRUE(attacker.IsOnField()) << "the battle itself destroyed nothing";
  EXPECT_FALSE(marked_at_the_end);
  EXPECT_FALSE(attacker.IsBattleDestroyed());
}

// None of them has a delay flag or a Damage Step flag.
TEST(Battle, OptionalTriggersOfEachMomentAreOffered) {
  // The second field picks the fighter that holds the trigger, the one on which the event is
  // raised.
  struct Case {
    EventCode event;
    bool of_attacker;
  };
  // Naming the type in the first element lets the rest of the braced list be deduced, so the loop
  // can unpack plain rows.
  for (auto [event, of_attacker] : {Case{EVENT_ATTACK_ANNOUNCE, true},
                                    {EVENT_BE_BATTLE_TARGET, false},
                                    {EVENT_BATTLE_START, true},
                                    {EVENT_BATTLE_CONFIRM, true},
                                    {EVENT_PRE_DAMAGE_CALCULATE, true},
                                    {EVENT_BATTLE_DAMAGE, true},
                                    {EVENT_FLIP, false},
                                    {EVENT_BATTLED, false},
                                    {EVENT_BATTLE_DESTROYING, true},
                                    {EVENT_BATTLE_DESTROYED, false},
                                    {EVENT_DESTROYED, false},
                                    {EVENT_TO_GRAVE, false},
                                    {EVENT_DAMAGE_STEP_END, true}}) {
    SCOPED_TRACE(+event);
    Board board;
    Card attacker = Monster(board, me, 1500);
    // The target defends, and is face-down just for the flip event; in the other rows it is
    // already face-up, so no flip comes into play.
    Card target = Monster(board, opponent, 1000,
                          event == EVENT_FLIP ? POS_FACEDOWN_DEFENSE : POS_FACEUP_DEFENSE);
    // Against a defending target of 1000 the attacker of 1500 deals battle damage only by
    // piercing, and the EVENT_BATTLE_DAMAGE row depends on it.
    board.Affect(attacker, EFFECT_PIERCE);
    Card card = of_attacker ? attacker : target;
    int runs = 0;
    // The condition also checks that the battle can still be read at each of these moments: even
    // after the target has been destroyed, the holder knows its opponent and the attacker is on
    // the field.
    OptionalTrigger(card, event)
        .SetCondition([card] { return card.GetBattleTarget() && Duel::GetAttacker().IsOnField(); })
        .SetOperation([&runs] { ++runs; })
        .Register();
    board.Attack(attacker, target).Trigger(card).Resolve();
    EXPECT_EQ(runs, 1);
  }
}

// Raised on one fighter, the end of the Damage Step tells which side it fought on.
TEST(Battle, EachFighterLearnsItsSideAtTheEndOfTheDamageStep) {
  // 1000 against 1000 DEF destroys neither, so both are still on the field to hear the end of the
  // Damage Step.
  Board board;
  Card attacker = Monster(board, me, 1000);
  Card target = Monster(board, opponent, 1000, POS_FACEUP_DEFENSE);
  std::vector<std::pair<Card, int>> seen;
  for (Card card : {attacker, target}) {
    // The event value is 0 for the attacker and 1 for the target. The vector is compared in order,
    // so the attacker must also be told first.
    Watcher(card, EVENT_DAMAGE_STEP_END)
        .SetOperation([&seen, card](const Call& call) { seen.emplace_back(card, call.ev); })
        .Register();
  }
  board.Attack(attacker, target).Resolve();
  EXPECT_EQ(seen, (std::vector<std::pair<Card, int>>{{attacker, 0}, {target, 1}}));
}

// In the Damage Step what the battle does, and what continuous effects do in answer, is open to
// every trigger. What an effect does there, from the cost of its activation on, is open to the
// forced ones, and to an optional one only with a Damage Step flag. Each waits with a delay, so
// that no later event takes its timing.
TEST(Battle, TheDamageStepAdmitsAnOptionalTriggerOfAnEffectsDoingOnlyWithAFlag) {
  // A custom event that nothing else on this board raises, so the watcher below is its sole
  // source.
  constexpr EventCode kRaised = EVENT_CUSTOM + 1;
  // What brings the event about: the battle itself, a continuous watcher answering the battle, an
  // effect's operation, or the cost of an activation.
  enum Doing { kBattle, kWatcher, kEffect, kCost };
  struct Case {
    const char* name;
    Doing doing;
    EventCode event;
    // False for damage to a player. A trigger on a single card is then skipped, and the condition
    // does not look for a card in the event's group.
    bool of_a_card = true;  // so that a single trigger can answer it
  };
  const Case cases[] = {
      {"destroyed by battle", kBattle, EVENT_TO_GRAVE},
      {"flipped by the attack", kBattle, EVENT_FLIP},
      {"battle damage", kBattle, EVENT_DAMAGE, false},
      {"raised by a watcher of the battle", kWatcher, kRaised},
      {"sent by an effect", kEffect, EVENT_TO_GRAVE},
      {"summoned by an effect", kEffect, EVENT_SPSUMMON_SUCCESS},
      {"flipped by an effect", kEffect, EVENT_FLIP},
      {"damage from an effect", kEffect, EVENT_DAMAGE, false},
      {"sent as a cost", kCost, EVENT_TO_GRAVE},
  };
  for (const Case& c : cases) {
    for (bool forced : {false, true}) {
      for (bool single : {false, true}) {
        if (single && !c.of_a_card) continue;
        // A row runs forced and optional, single and field, with three flags each: 12 boards, or 6
        // where no single trigger is possible. With seven rows of a card and two of damage that
        // makes 96 battles.
        for (EffectFlag flag :
             {EFFECT_FLAG_NONE, EFFECT_FLAG_DAMAGE_STEP, EFFECT_FLAG_DAMAGE_CAL}) {
          SCOPED_TRACE(testing::Message()
                       << c.name << (forced ? ", forced" : ", optional")
                       << (single ? ", single" : ", field") << ", flag " << +flag);
          Board board;
          Card attacker = Monster(board, me, 1500);
          const bool flip = c.event == EVENT_FLIP;
          // In Defense Position, unless its battle damage is the case.
          const Position position = flip                 ? POS_FACEDOWN_DEFENSE
                                    : c.doing == kBattle ? POS_FACEUP_ATTACK
                                                         : POS_FACEUP_DEFENSE;
          // In the row of effect damage the defending target keeps the battle from dealing damage
          // of its own. In Attack Position it would lose 500, and the optional trigger without a
          // flag would be offered for that instead.
          Card target = Monster(board, opponent, 1000, position);
          // It holds the field triggers and takes no part in the battle, so what happens to the
          // fighters or the subject never removes the holder.
          Card listener = Monster(board, me, 0, POS_FACEUP_DEFENSE);
          Card subject = target;
          if (c.doing == kEffect || c.doing == kCost) {
            const bool summoned = c.event == EVENT_SPSUMMON_SUCCESS || c.doing == kCost;
            // The card that the effect acts on is one of mine: from the hand when it is summoned
            // or sent as a cost, otherwise a monster on the field, face-down when it is to be
            // flipped.
            subject = summoned
                          ? board.Place(me, LOCATION_HAND)
                          : Monster(board, me, 0, flip ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK);
            // Being forced and answering EVENT_BATTLE_START, the doer activates inside the Damage
            // Step without needing an answer in the script.
            Effect doer = ForcedTrigger(attacker, EVENT_BATTLE_START);
            if (c.doing == kCost) {
              doer.SetCost([subject](const Call& call) {
                // A cost is also called as a mere question whether it can be paid. Sending the
                // card then would raise the event before any activation, so a probe answers true
                // and changes nothing.
                if (!call.IsProbe()) Duel::SendtoGrave(subject, REASON_COST);
                return true;
              });
            } else {
              doer.SetOperation([subject, event = c.event](const Call& call) {
                if (event == EVENT_TO_GRAVE) Duel::SendtoGrave(subject, REASON_EFFECT);
                if (event == EVENT_SPSUMMON_SUCCESS) Duel::SpecialSummon(subject, call.tp);
                if (event == EVENT_FLIP) Duel::ChangePosition(subject, POS_FACEUP_DEFENSE);
                if (event == EVENT_DAMAGE) Duel::Damage(opponent, 100, REASON_EFFECT);
              });
            }
            doer.Register();
          }
          if (c.doing == kWatcher) {
            DuelWatcher(attacker, EVENT_BATTLE_DESTROYED)
                .SetOperation([target] {
                  // The event is raised both on the card and on the field, because a run may hold
                  // either kind of trigger. Just one of the two has a listener in any run.
                  Duel::RaiseSingleEvent(target, {.code = kRaised});
                  Duel::RaiseEvent({.code = kRaised, .eg = Group(target)});
                })
                .RegisterFor(me);
          }
          Card holder = single ? subject : listener;
          // All four kinds share the flags, condition and operation set below. A single trigger
          // sits on the subject itself, a field trigger on the listener.
          Effect trigger = single ? (forced ? ForcedTrigger(subject, c.event)
                                            : OptionalTrigger(subject, c.event))
                                  : (forced ? ForcedTrigger(listener, LOCATION_MZONE, c.event)
                                            : OptionalTrigger(listener, LOCATION_MZONE, c.event));
          int runs = 0;
          trigger.SetProperty(EFFECT_FLAG_DELAY | flag)
              .SetCondition([subject, of_a_card = c.of_a_card](const Call& call) {
                // Asking for the Damage Step shows that the trigger is taken there and not after
                // it. Asking for the subject tells two like events apart: in "flipped by an
                // effect" the attacked target is flipped too, and in "sent by an effect" it is
                // destroyed too.
                return Duel::IsDamageStep() && (!of_a_card || call.eg.IsContains(subject));
              })
              .SetOperation([&runs] { ++runs; })
              .Register();
          // Only an optional trigger answering an effect's operation or cost needs a flag, and
          // either of the two flags will do.
          const bool offered = forced || c.doing == kBattle || c.doing == kWatcher || flag;
          Play play = board.Attack(attacker, target);
          // A forced trigger runs without an answer in the script. An optional one has to be
          // scripted, either as taken or as never offered at any point of the play.
          if (forced) {
            play.Resolve();
          } else {
            (offered ? play.Trigger(holder) : play.NeverOffering(holder)).Resolve();
          }
          EXPECT_EQ(runs, offered ? 1 : 0);
        }
      }
    }
  }
}

TEST(Battle, WhatCanBeAttacked) {
  // Three codes, one per monster, and what they should leave open: attacking the first, attacking
  // the second, attacking the player. EFFECT_NONE gives that monster no effect.
  struct Case {
    const char* name;
    EffectCode on_attacker, on_first, on_second;
    bool first, second, direct;
  };
  constexpr EffectCode kNo = EFFECT_NONE, kShield = EFFECT_CANNOT_BE_BATTLE_TARGET,
                       kIgnored = EFFECT_IGNORE_BATTLE_TARGET;
  // The last rows show two different rules at work. With EFFECT_ONLY_ATTACK_MONSTER a shielded
  // first monster leaves nothing to attack, while with EFFECT_MUST_ATTACK_MONSTER the demand
  // lapses when it cannot be met, and the second monster is open.
  const Case cases[] = {
      {"plain", kNo, kNo, kNo, true, true, false},
      {"direct", EFFECT_DIRECT_ATTACK, kNo, kNo, true, true, true},
      {"shielded", kNo, kShield, kShield, false, false, false},
      {"ignored", kNo, kIgnored, kIgnored, false, false, true},
      {"never direct", EFFECT_CANNOT_DIRECT_ATTACK, kIgnored, kIgnored, false, false, false},
      {"lure", kNo, kNo, EFFECT_ONLY_BE_ATTACKED, false, true, false},
      {"cannot select", EFFECT_CANNOT_SELECT_BATTLE_TARGET, kNo, kNo, false, true, false},
      {"only", EFFECT_ONLY_ATTACK_MONSTER, kNo, kNo, true, false, false},
      {"only a shielded one", EFFECT_ONLY_ATTACK_MONSTER, kShield, kNo, false, false, false},
      {"must", EFFECT_MUST_ATTACK_MONSTER, kNo, kNo, true, false, false},
      {"must a shielded one", EFFECT_MUST_ATTACK_MONSTER, kShield, kNo, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board;
    Card attacker = Monster(board, me, 1500);
    Card first = Monster(board, opponent, 1000);
    Card second = Monster(board, opponent, 1000);
    // The attacker's effect gets a function as its value that singles out the first monster. So
    // "cannot select" closes the first and leaves the second, and "only" does the reverse.
    if (c.on_attacker)
      board.Affect(attacker, c.on_attacker, [first](Effect, Card card) { return card == first; });
    if (c.on_first) board.Affect(first, c.on_first, 1);
    if (c.on_second) board.Affect(second, c.on_second, 1);
    // The answer comes in two parts: the group of monsters that may be attacked, and whether the
    // player may be attacked directly.
    const auto [monsters, direct] = attacker.GetAttackableTarget();
    EXPECT_EQ(monsters.IsContains(first), c.first);
    EXPECT_EQ(monsters.IsContains(second), c.second);
    EXPECT_EQ(direct, c.direct);
  }
}

TEST(Battle, HowOftenAMonsterAttacks) {
  // `monsters` is how many the opponent has at the start, `attacks` how many the attacker should
  // manage to make.
  struct Case {
    EffectCode code;
    int value, monsters, attacks;
  };
  // Each attack of 1500 clears one default monster. EFFECT_EXTRA_ATTACK 2 with one monster gives
  // three attacks, the last two direct; EFFECT_EXTRA_ATTACK_MONSTER 2 with two monsters stops at
  // two, as its third attack has no monster left.
  for (auto [code, value, monsters, attacks] : {Case{EFFECT_PIERCE, 1, 2, 1},
                                                {EFFECT_EXTRA_ATTACK, 2, 1, 3},
                                                {EFFECT_EXTRA_ATTACK_MONSTER, 2, 2, 2},
                                                {EFFECT_EXTRA_ATTACK_MONSTER, 1, 3, 2},
                                                {EFFECT_ATTACK_ALL, 1, 3, 3},
                                                {EFFECT_CANNOT_ATTACK, 1, 0, 0},
                                                {EFFECT_CANNOT_ATTACK_ANNOUNCE, 1, 0, 0}}) {
    Board board;
    Card attacker = Monster(board, me, 1500);
    Group targets = board.Fill(opponent, LOCATION_MZONE, monsters);
    board.Affect(attacker, code, value);
    board.ToBattlePhase().Resolve();
    // The loop stops when the engine refuses another attack. Its limit of 5 lies above the highest
    // expected count of 3, so one attack too many shows as a wrong count and attacks without end
    // cannot hang the test.
    for (int i = 0; i < 5 && board.CanAttack(attacker); ++i)
      board.Attack(attacker, targets[i]).Resolve();
    EXPECT_EQ(attacker.GetAttackedCount(), attacks) << code;
  }
}

TEST(Battle, AnAttackEndsWhenItIsNegatedOrItsAttackerIsStopped) {
  const std::function<void()> answers[] = {
      [] {
        // The first call ends the attack; the second finds no attack left to negate and says so by
        // returning false.
        EXPECT_TRUE(Duel::NegateAttack());
        EXPECT_FALSE(Duel::NegateAttack());
      },
      [] { Duel::ChangePosition(Duel::GetAttacker(), POS_FACEUP_DEFENSE); },
      [] { Duel::Destroy(Duel::GetAttacker(), REASON_EFFECT); },
      [] { Duel::GetControl(Duel::GetAttacker(), opponent); },
      [] { Duel::SkipPhase(me, PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP); },
  };
  for (const auto& answer : answers) {
    Board board;
    Card attacker = Monster(board, me, 1500);
    int negated = 0;
    DuelWatcher(attacker, EVENT_ATTACK_DISABLED)
        .SetOperation([&negated, attacker](const Call& call) {
          // The event must name the attacker and the player whose Trap negated it. The comparison
          // adds 1 or 0, so a second announcement would show as 2.
          negated += call.eg.IsContains(attacker) && call.rp == opponent;
        })
        .RegisterFor(me);
    board.Attack(attacker).Respond(Answer(board, answer)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    // A stopped attack is not counted as made, yet the next check shows that the attacker may not
    // declare another one.
    EXPECT_EQ(attacker.GetAttackedCount(), 0);
    EXPECT_FALSE(board.CanAttack(attacker));
    // Compares addresses: only the first answer is the one that negates. The loop has to bind by
    // reference, because a copy would never have the address of the first element.
    EXPECT_EQ(negated, &answer == answers ? 1 : 0) << "only a negation is announced";
  }
}

// What lasts until a battle's damage calculation ends with that battle when it has none: an
// attack negated in the Battle Step, or one whose attacker leaves in the Damage Step. It does not
// wait for a later battle's calculation, and a battle that is calculated ends it there as before.
TEST(Battle, WhatLastsUntilTheDamageCalculationEndsWithABattleThatHadNone) {
  enum class Course { kNegated, kLeftInTheDamageStep, kCalculated };
  for (Course course : {Course::kNegated, Course::kLeftInTheDamageStep, Course::kCalculated}) {
    Board board;
    Card attacker = Monster(board, me, 1500);
    Card target = Monster(board, opponent, 1000, POS_FACEUP_DEFENSE);
    Card bearer = Monster(board, me, 500);
    // The flag is put on before the attack is declared and lasts until a damage calculation. The
    // card code serves here as nothing more than the key by which the flag is found again.
    bearer.RegisterFlagEffect(CARD_BLUEEYES_SPIRIT, RESET_PHASE | PHASE_DAMAGE_CAL);
    bool seen_at_calculation = false;
    Watcher(bearer, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
        .SetOperation([&seen_at_calculation](const Call& call) {
          seen_at_calculation = call.Handler().HasFlagEffect(CARD_BLUEEYES_SPIRIT);
        })
        .Register();
    Play play = board.Attack(attacker, target);
    if (course == Course::kNegated) {
      (void)play.Respond(Answer(board, [] { Duel::NegateAttack(); }));
    } else if (course == Course::kLeftInTheDamageStep) {
      // Answer would act at the announcement, too early for this course. This Trap carries the
      // Damage Step flag and is held back until the Damage Step has begun, so the attacker leaves
      // after the Battle Step but before calculation.
      Action send_attacker = {
          .operation = [](const Call&) { Duel::SendtoGrave(Duel::GetAttacker(), REASON_EFFECT); }};
      Card trap = board.PlaceQuick(opponent, TYPE_TRAP, send_attacker, EFFECT_FLAG_DAMAGE_STEP);
      (void)play.RespondWhen([] { return Duel::IsDamageStep(); }, trap);
    }
    play.Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), course == Course::kCalculated);
    // The watcher runs just before the calculation. In the calculated course the flag must still
    // be there, which shows that it was not dropped early; in the other two the watcher never
    // runs.
    EXPECT_EQ(seen_at_calculation, course == Course::kCalculated);
    EXPECT_FALSE(bearer.HasFlagEffect(CARD_BLUEEYES_SPIRIT)) << static_cast<int>(course);
  }
}

// What lasts until the end of a battle's Damage Step ends with that battle when it never reaches
// one, and does not wait for a later battle's Damage Step; a battle that reaches it, or one that an
// effect replaces with damage calculation at once, keeps it to the end of that Damage Step.
TEST(Battle, WhatLastsUntilTheEndOfTheDamageStepEndsWithABattleThatHadNone) {
  enum class Course { kNegated, kPlayed, kCalculatedAtOnce };
  for (Course course : {Course::kNegated, Course::kPlayed, Course::kCalculatedAtOnce}) {
    SCOPED_TRACE(static_cast<int>(course));
    Board board;
    Card attacker = Monster(board, me, 1500);
    Card target = Monster(board, opponent, 1000, POS_FACEUP_DEFENSE);
    Card bearer = Monster(board, me, 500);
    bool seen_at_the_end = false;
    // The flag is made by the announcement itself, so it belongs to this battle before the Trap
    // has a chance to negate the attack or have it calculated at once.
    Watcher(bearer, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
        .SetOperation([](const Call& call) {
          call.Handler().RegisterFlagEffect(CARD_BLUEEYES_SPIRIT, RESET_PHASE | PHASE_DAMAGE);
        })
        .Register();
    Watcher(bearer, LOCATION_MZONE, EVENT_DAMAGE_STEP_END)
        .SetOperation([&seen_at_the_end](const Call& call) {
          seen_at_the_end = call.Handler().HasFlagEffect(CARD_BLUEEYES_SPIRIT);
        })
        .Register();
    Play play = board.Attack(attacker, target);
    if (course == Course::kNegated) {
      (void)play.Respond(Answer(board, [] { Duel::NegateAttack(); }));
    } else if (course == Course::kCalculatedAtOnce) {
      (void)play.Respond(
          Answer(board, [attacker, target] { Duel::CalculateDamage(attacker, target); }));
    }
    play.Resolve();
    // Calculating at once is still a real battle: 1500 beats 1000 DEF and the target is destroyed,
    // as in the course played normally. Only the negated attack leaves it standing.
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), course != Course::kNegated);
    EXPECT_EQ(seen_at_the_end, course != Course::kNegated);
    EXPECT_FALSE(bearer.HasFlagEffect(CARD_BLUEEYES_SPIRIT));
  }
}

// A replayed attack is the same attack, and a forced attack that takes the place of a declared one
// is the battle that the rest of it belongs to: what was to last until the damage calculation or
// the end of the Damage Step lasts to theirs, and ends there.
TEST(Battle, AReplayOrAForcedAttackInItsPlaceKeepsWhatLastsForTheBattle) {
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced);
    Board board;
    Card attacker = Monster(board, me, 1500);
    Card target = Monster(board, opponent, 1000);
    Card bearer = Monster(board, me, 500);
    bool seen_at_calculation = false, seen_at_the_end = false;
    Watcher(bearer, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
        .SetOperation([&seen_at_calculation](const Call& call) {
          seen_at_calculation = call.Handler().HasFlagEffect(CARD_BLUEEYES_SPIRIT);
        })
        .Register();
    Watcher(bearer, LOCATION_MZONE, EVENT_DAMAGE_STEP_END)
        .SetOperation([&seen_at_the_end](const Call& call) {
          seen_at_the_end = call.Handler().HasFlagEffect(CARD_BLUEEYES_SPIRIT + 1);
        })
        .Register();
    Card trap = Answer(board, [=] {
      // Two codes next to each other keep the two durations apart: the first lasts to the damage
      // calculation, the second to the end of the Damage Step, and each watcher reads its own.
      bearer.RegisterFlagEffect(CARD_BLUEEYES_SPIRIT, RESET_PHASE | PHASE_DAMAGE_CAL);
      bearer.RegisterFlagEffect(CARD_BLUEEYES_SPIRIT + 1, RESET_PHASE | PHASE_DAMAGE);
      if (forced) {
        Duel::ForceAttack(attacker, target);
      } else {
        Duel::SendtoHand(target, REASON_EFFECT);
      }
    });
    Play play = board.Attack(attacker, target);
    (forced ? play.Respond(trap) : play.Respond(trap).By(me).Yes()).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), forced ? 7500 : 6500);
    EXPECT_TRUE(seen_at_calculation);
    EXPECT_TRUE(seen_at_the_end);
    EXPECT_FALSE(bearer.HasFlagEffect(CARD_BLUEEYES_SPIRIT));
    EXPECT_FALSE(bearer.HasFlagEffect(CARD_BLUEEYES_SPIRIT + 1));
  }
}

TEST(Battle, ALostTargetBringsAReplay) {
  // `goes_on` is my answer when the replay asks whether to continue, and `attack_left` whether the
  // attacker may declare again afterwards.
  struct Case {
    DuelFlag mode;
    bool goes_on;
    int life;
    bool attack_left;
  };
  // Going on hits directly for 1500, 8000 to 6500. Calling the attack off deals nothing, but under
  // DUEL_MODE_MR5 the attack is spent, while under DUEL_MODE_GOAT the attacker may still attack.
  for (auto [mode, goes_on, life, attack_left] : {Case{DUEL_MODE_MR5, true, 6500, false},
                                                  {DUEL_MODE_MR5, false, 8000, false},
                                                  {DUEL_MODE_GOAT, false, 8000, true}}) {
    Board board({.mode = mode});
    Card attacker = Monster(board, me, 1500);
    Card target = Monster(board, opponent, 1000);
    Card trap = Answer(board, [target] { Duel::SendtoHand(target, REASON_EFFECT); });
    Play play = board.Attack(attacker, target);
    (goes_on ? play.Respond(trap).By(me).Yes() : play.Respond(trap).By(me).No()).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), life);
    EXPECT_EQ(board.CanAttack(attacker), attack_left);
    // The replay belongs to the attack already declared, so whatever the answer the count of
    // announcements stays at one.
    EXPECT_EQ(attacker.GetAttackAnnouncedCount(), 1);
  }
}

// The attacker negates the monster it battles, and so the rule of the monster it aims at: each of
// two monsters steers attacks to itself. Only what bars the target outright brings a replay.
TEST(Battle, ARuleThatSteeredTheChoiceOfTargetDoesNotBringAReplayWhenItLapses) {
  enum Steer { kMustAttackThis, kLure, kShieldedLater };
  for (Steer steer : {kMustAttackThis, kLure, kShieldedLater}) {
    SCOPED_TRACE(steer);
    Board board;
    Card attacker = Monster(board, me, 1500);
    // It negates whichever monster the attacker is battling, for as long as it does. The rule of
    // the aimed monster thus lapses once the attack is under way, while the other monster's rule
    // still stands and would draw a new choice to itself.
    FieldEffect(attacker, LOCATION_MZONE, EFFECT_DISABLE)
        .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
        .SetTarget([](Effect e, Card c) { return c == e.GetHandler().GetBattleTarget(); })
        .Register();
    // They are effect monsters, so that there are effects for the attacker to negate.
    Group steering = board.Fill(opponent, LOCATION_MZONE, 2, {.type = TYPE_EFFECT});
    for (Card monster : steering) {
      if (steer == kLure) {
        SingleEffect(monster, EFFECT_ONLY_BE_ATTACKED).WhileIn(LOCATION_MZONE).Register();
        continue;
      }
      Effect must = FieldEffect(monster, LOCATION_MZONE, EFFECT_MUST_ATTACK)
                        .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                        .Register();
      // The clone keeps the range and the affected zone and changes the code, with a value that
      // names the monster itself. Both monsters make the same demand, so either may be attacked at
      // first.
      must.Clone()
          .SetCode(EFFECT_MUST_ATTACK_MONSTER)
          .SetValue([](Effect e, Card c) { return c == e.GetHandler(); })
          .Register();
    }
    const Card aimed = steering[0], other = steering[1];
    if (steer == kShieldedLater) {
      Card trap = Answer(
          board, [&board, aimed] { board.Affect(aimed, EFFECT_CANNOT_BE_BATTLE_TARGET, 1); });
      board.Attack(attacker, aimed).Respond(trap).By(me).Choose(other).Resolve();
    } else {
      board.Attack(attacker, aimed).Resolve();
    }
    const Card fought = steer == kShieldedLater ? other : aimed;
    EXPECT_TRUE(fought.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE((steer == kShieldedLater ? aimed : other).IsOnField());
    // Whichever monster is fought, the margin is 1500 - 1000 = 500, and exactly one battle takes
    // place.
    EXPECT_EQ(Duel::GetLP(opponent), 7500);
    EXPECT_FALSE(board.CanAttack(attacker));
  }
}

TEST(Battle, ANewMonsterIsFoughtWithoutAReplayWhenAnEffectSaysSo) {
  const std::function<void(Card)> ways[] = {
      [](Card wall) { Duel::ChangeAttackTarget(wall); },
      [](Card wall) { Duel::CalculateDamage(Duel::GetAttacker(), wall); },
      [](Card wall) { Duel::ForceAttack(Duel::GetAttacker(), wall); },
  };
  for (const auto& way : ways) {
    Board board;
    Card attacker = Monster(board, me, 1500);
    Card wall = board.Place(opponent, LOCATION_HAND, {.attack = 2000});
    int destroyed = 0;
    // It counts the battles that the newcomer wins, and its condition requires that the newcomer
    // itself is taken as having fought an opponent's monster, however it got into the battle.
    ForcedTrigger(wall, EVENT_BATTLE_DESTROYING)
        .SetCondition(
            [wall] { return wall.IsRelateToBattle() && wall.IsStatus(STATUS_OPPO_BATTLE); })
        .SetOperation([&destroyed] { ++destroyed; })
        .Register();
    // The monster has to be on the field before it is made the target. Summoned alone it would
    // change what can be attacked; the call that follows settles the new opponent.
    Card trap = Answer(board, [=] {
      Duel::SpecialSummon(wall, opponent, {.position = POS_FACEUP_ATTACK});
      way(wall);
    });
    board.Attack(attacker).Respond(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 7500);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(destroyed, 1);
    // With the battle done the duel is back in the Battle Step, also when the damage was
    // calculated inside the Trap's resolution.
    EXPECT_EQ(Duel::GetCurrentPhase(), PHASE_BATTLE_STEP);
  }
}

TEST(Battle, AChainAttackFollowsAtOnceAndOnlyOnce) {
  Board board;
  Card attacker = Monster(board, me, 1500);
  Group targets = board.Fill(opponent, LOCATION_MZONE, 3);
  ForcedTrigger(attacker, EVENT_BATTLE_DESTROYING)
      .SetCondition([attacker] { return attacker.CanChainAttack(); })
      .SetOperation([] { Duel::ChainAttack(); })
      .Register();
  // The second attack is not declared by the test. It follows from ChainAttack, and all that is
  // scripted is its choice of target, passing over the one in the middle.
  board.Attack(attacker, targets[0]).Choose(targets[2]).Resolve();
  EXPECT_EQ(attacker.GetBattledGroupCount(), 2);
  EXPECT_TRUE(targets[1].IsOnField());
  EXPECT_FALSE(board.CanAttack(attacker));
}

TEST(Battle, EachAttackCostIsCheckedAndPaid) {
  Board board;
  Group attackers = board.Fill(me, LOCATION_MZONE, 2);
  // The same cost is registered twice, so one attack pays twice: 8000 - 3000 - 3000 = 2000.
  for (int copy = 0; copy < 2; ++copy) {
    PlayerEffect(attackers[0], EFFECT_ATTACK_COST, Side::You)
        .SetCost([](Effect, Card, Player player) { return Duel::CheckLPCost(player, 3000); })
        .SetOperation([](const Call& call) {
          Duel::PayLPCost(call.tp, 3000);
          // Tells the engine that this cost has been met; paying Life Points does not by itself
          // say so.
          Duel::AttackCostPaid();
        })
        .RegisterFor(me);
  }
  board.Attack(attackers[0]).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 2000);
  // With 2000 left even one payment of 3000 cannot be met, so the second monster may not attack.
  EXPECT_FALSE(board.CanAttack(attackers[1]));
}

TEST(Battle, ACardActivatedJustBeforeTheDamageResolvesFirst) {
  Board board;
  Card attacker = Monster(board, me, 9000);
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Effect rescue = Activation(trap)
                      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
                      .SetOperation([] { Duel::Recover(opponent, 4000, REASON_EFFECT); })
                      .Register();
  // Just before the damage it raises the amount from 9000 to 9500 and activates the Trap. The
  // recovery must resolve before the damage lands: 8000 + 4000 - 9500 = 2500, where otherwise the
  // 9500 would end the duel.
  DuelWatcher(trap, EVENT_PRE_BATTLE_DAMAGE)
      .SetOperation([rescue] {
        Duel::ChangeBattleDamage(opponent, Duel::GetBattleDamage(opponent) + 500);
        Duel::Activate(rescue);
      })
      .RegisterFor(me);
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 2500);
  EXPECT_FALSE(board.Winner());
}

// ---- Turns

TEST(Turn, PhaseEffectsRunInOrderBeforeTheirPhasesResets) {
  Board board;
  Card card = Monster(board, me, 1000);
  std::vector<Phase> seen;
  // The list serves as the phases to watch and as the order expected. It runs from this turn's
  // Battle Phase into the next turn's Standby Phase.
  const std::vector<Phase> phases = {PHASE_BATTLE_START, PHASE_BATTLE, PHASE_END, PHASE_DRAW,
                                     PHASE_STANDBY};
  for (Phase phase : phases) {
    // Each watcher ends with its own phase, yet must run once before that. Two turns pass with two
    // End, Draw and Standby Phases, and each may appear in the list only once.
    DuelWatcher(card, EVENT_PHASE + phase)
        .SetOperation([&seen] { seen.push_back(Duel::GetCurrentPhase()); })
        .SetReset(RESET_PHASE | phase)
        .RegisterFor(me);
  }
  board.ToBattlePhase().Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(seen, phases);
  // The board begins in turn 3, so two turn ends lead to turn 5, my third after turns 1 and 3.
  EXPECT_EQ(Duel::GetTurnCount(), 5);
  EXPECT_EQ(Duel::GetTurnCount(me), 3);
}

TEST(Turn, TheBattlePhasesOwnEventComesAfterItsAttacks) {
  Board board;
  Card attacker = Monster(board, me, 1500);
  std::vector<std::pair<Phase, int>> seen;
  DuelWatcher(attacker, EVENT_PHASE + PHASE_BATTLE)
      .SetOperation([&seen] {
        seen.push_back({Duel::GetCurrentPhase(), Duel::GetLP(opponent)});
      })
      .RegisterFor(me);
  board.Attack(attacker).Resolve();
  // The attack is over but the Battle Phase is not, so its event must not have come yet. It comes
  // on leaving, and reads the Life Points after the attack, 8000 - 1500 = 6500.
  EXPECT_TRUE(seen.empty());
  board.ToMainPhase2().Resolve();
  EXPECT_EQ(seen, (std::vector<std::pair<Phase, int>>{{PHASE_BATTLE, 6500}}));
}

TEST(Turn, ATurnIsAnnouncedAtItsEndAndBeforeItsDraw) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  std::string seen;
  // Makes an operation that writes its letter and the size of the turn player's hand at that
  // moment. In "e0p0d1" the hand is mine at the end of the turn and the opponent's for the other
  // two, growing from 0 to 1 with the draw.
  auto note = [&seen](char mark) {
    return [&seen, mark](const Call&) {
      seen += mark;
      seen += std::to_string(Duel::GetFieldGroupCount(Duel::GetTurnPlayer(), LOCATION_HAND));
    };
  };
  DuelWatcher(card, EVENT_TURN_END).SetOperation(note('e')).RegisterFor(me);
  DuelWatcher(card, EVENT_PREDRAW).SetOperation(note('p')).RegisterFor(me);
  DuelWatcher(card, EVENT_DRAW).SetOperation(note('d')).RegisterFor(me);
  board.EndTurn().Resolve();
  EXPECT_EQ(seen, "e0p0d1");
  EXPECT_EQ(Duel::GetTurnPlayer(), opponent);
}

TEST(Turn, TheDrawAndTheHandLimit) {
  struct Case {
    EffectCode code;
    int value, hand, kept_and_drawn;
  };
  // Hand limit 7 with 8 cards: one is discarded and one drawn, giving 8 again. With the Draw Phase
  // skipped, 8 cards come down to the usual limit of 6 and nothing is added.
  for (auto [code, value, hand, kept_and_drawn] : {Case{EFFECT_DRAW_COUNT, 2, 0, 2},
                                                   {EFFECT_DRAW_COUNT, 0, 0, 0},
                                                   {EFFECT_SKIP_DP, 1, 8, 6},
                                                   {EFFECT_HAND_LIMIT, 7, 8, 8}}) {
    Board board;
    board.Fill(me, LOCATION_HAND, hand);
    board.Affect(me, code, value);
    Play play = board.EndTurn();
    // Negative for an empty hand, 0 - 6, in which case no discard is scripted. The first turn end
    // holds the discards, and the second one brings my next draw.
    const int discards = hand - (code == EFFECT_HAND_LIMIT ? value : 6);
    (discards > 0 ? play.ChooseAny(discards) : play).Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), kept_and_drawn) << code;
  }
}

TEST(Turn, ADuelEndsOnAnEmptyDeckOrOnBattleDamage) {
  {
    // Ending my turn makes the opponent draw from an empty Deck, which loses them the duel.
    Board board({.deck = 0});
    board.EndTurn().Resolve();
    EXPECT_EQ(board.Winner(), me);
  }
  Board board;
  board.Attack(Monster(board, me, 8000)).Resolve();
  EXPECT_EQ(board.Winner(), me);
}

// Once the duel has ended nothing more of it happens: not the rest of the Damage Step, not the
// links under the one that ended it, not the rest of the operation that ended it.
TEST(Turn, NothingMoreHappensOnceADuelHasEnded) {
  {
    Board board;
    Card loser = Monster(board, opponent, 0);
    board.Attack(Monster(board, me, 8000), loser).Resolve();
    EXPECT_EQ(board.Winner(), me);
    // The loser of the battle would normally go to the Graveyard at the end of the Damage Step. It
    // stays in its zone because the 8000 damage ended the duel first.
    EXPECT_TRUE(loser.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    const Card trap =
        board.PlaceQuick(opponent, TYPE_TRAP,
                         {.operation = [](const Call&) { Duel::Damage(me, 8000, REASON_EFFECT); }});
    bool resolved = false;
    // The Trap is the second link and resolves first, taking my 8000 Life Points, so the operation
    // under it never gets to run.
    board.Do(me, [&](const Call&) { resolved = true; }).Respond(trap).Resolve();
    EXPECT_EQ(board.Winner(), opponent);
    EXPECT_FALSE(resolved);
  }
  Board board;
  bool went_on = false;
  board
      .Do(me,
          [&](const Call&) {
            Duel::SetLP(opponent, 0);
            // Setting the Life Points to 0 leads to the end of the duel here, in the middle of an
            // operation, and the line after it must not be reached.
            Duel::Readjust();
            went_on = true;
          })
      .Resolve();
  EXPECT_EQ(board.Winner(), me);
  EXPECT_FALSE(went_on);
}

TEST(Turn, SkipsAreUsedUpByWhatTheySkip) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  Duel::SkipPhase(me, PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE);
  // Registered for me but aimed at the opponent, with a reset at the end of the opponent's turn,
  // so it covers their next turn and no later one.
  PlayerEffect(card, EFFECT_SKIP_TURN, Side::Opponent)
      .SetReset(RESET_PHASE | PHASE_END | RESET_OPPO_TURN)
      .RegisterFor(me);
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetTurnPlayer(), me);
  // The skipped turn had no Draw Phase either, so the opponent's hand is still empty.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0);

  // The phase is skipped while it is being played. The card in hand can no longer be summoned, but
  // the Battle Phase opens, since the earlier skip was used up two turns before.
  board.Do(me, [](const Call&) { Duel::SkipPhase(me, PHASE_MAIN1, RESET_PHASE | PHASE_END); })
      .Resolve();
  EXPECT_FALSE(board.CanSummon(card));
  EXPECT_TRUE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetTurnPlayer(), opponent);
}

// A watcher of a phase waits through the phases that are not played, a skipped turn's among them,
// and acts in the next one that is; what only lasts until that phase ends is over all the same.
TEST(Turn, APhaseThatIsNotPlayedDoesNotUseUpAWatcherOfIt) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND);
  std::vector<int> seen;
  // The returned effect is watched for its deletion. Condition and reset name the same player's
  // turn, so the watcher acts and ends in one and the same phase.
  auto watch = [&](Phase phase, Player in_turn_of) {
    return DuelWatcher(card, EVENT_PHASE + phase)
        .SetCondition([in_turn_of](const Call&) { return Duel::IsTurnPlayer(in_turn_of); })
        .SetOperation([&seen](const Call&) { seen.push_back(Duel::GetTurnCount()); })
        .SetReset(RESET_PHASE | phase | (in_turn_of == me ? RESET_SELF_TURN : RESET_OPPO_TURN))
        .RegisterFor(me);
  };
  Effect standby = watch(PHASE_STANDBY, me);
  Effect lasting = board.Affect(me, EFFECT_CANNOT_BP);
  lasting.SetReset(RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN);
  Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // In turn 5 my Standby Phase was skipped. The effect that merely lasts until then is over, while
  // the watcher has neither run nor been removed.
  EXPECT_TRUE(lasting.IsDeleted());
  EXPECT_FALSE(standby.IsDeleted());
  EXPECT_TRUE(seen.empty());

  Effect end = watch(PHASE_END, opponent);
  PlayerEffect(card, EFFECT_SKIP_TURN, Side::You)
      .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN)
      .RegisterFor(opponent);
  board.EndTurn().Resolve();  // on to the turn after the opponent's
  EXPECT_EQ(Duel::GetTurnCount(), 7);
  // The opponent's turn 6 is skipped, so my Standby Phase of turn 7 is the first one played and
  // the watcher runs there. The watcher of the opponent's End Phase lost turn 6 and has to wait
  // for turn 8.
  EXPECT_EQ(seen, std::vector<int>({7}));
  EXPECT_TRUE(standby.IsDeleted());
  EXPECT_FALSE(end.IsDeleted());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(seen, std::vector<int>({7, 8}));
  EXPECT_TRUE(end.IsDeleted());
}

// A mark or a hint whose reset says RESET_PLAYED is worn only by the phases that are played, a
// skipped one and a skipped turn's handing it on, and the first that is played ends it: it is
// there through that phase and gone after it, whatever was done in it.
TEST(Turn, APlayedOnlyResetEndsWithTheNextPhaseThatIsPlayed) {
  constexpr ResetFlags kStandby = RESET_PHASE | PHASE_STANDBY;
  constexpr Passcode kPlain = 1000, kPlayed = 1001;
  Board board;
  Card card = board.Place(me, LOCATION_MZONE);
  card.RegisterFlagEffect(kPlain, RESET_EVENT | RESETS_STANDARD | kStandby);
  card.RegisterFlagEffect(kPlayed, RESET_EVENT | RESETS_STANDARD | kStandby | RESET_PLAYED);
  // The hint needs two played Standby Phases to end, so it outlasts the mark by one: turn 6 counts
  // as the first, turn 7 as the second.
  Effect hint = aux::RegisterClientHint(card, me, aux::Stringid(kPlayed, 0),
                                        {.reset = kStandby | RESET_PLAYED, .reset_count = 2});
  std::vector<std::pair<int, bool>> standbys;
  DuelWatcher(card, EVENT_PHASE + PHASE_STANDBY)
      .SetOperation([&standbys, card](const Call&) {
        standbys.emplace_back(Duel::GetTurnCount(), card.HasFlagEffect(kPlayed));
      })
      .RegisterFor(me);
  Duel::SkipPhase(opponent, PHASE_STANDBY, kStandby);
  // The reset is counted twice because the end of the current turn 3 is already one of my End
  // Phases. With a count of 1 the effect would be gone before turn 5, the turn it is to skip.
  PlayerEffect(card, EFFECT_SKIP_TURN, Side::You)
      .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, 2)
      .RegisterFor(me);
  board.EndTurn().Resolve();  // the opponent's turn 4, without its Standby Phase
  EXPECT_FALSE(card.HasFlagEffect(kPlain));
  EXPECT_TRUE(card.HasFlagEffect(kPlayed));
  board.EndTurn().Resolve();  // my turn 5 is skipped whole: on to the opponent's turn 6
  EXPECT_EQ(Duel::GetTurnCount(), 6);
  EXPECT_FALSE(card.HasFlagEffect(kPlayed));
  EXPECT_FALSE(hint.IsDeleted());
  board.EndTurn().Resolve();
  EXPECT_TRUE(hint.IsDeleted());
  // In turn 6 the mark is still seen while the phase is played, and by turn 7 it is gone. Turns 4
  // and 5 leave no entry, since neither had a Standby Phase.
  EXPECT_EQ(standbys, (std::vector<std::pair<int, bool>>{{6, true}, {7, false}}));
}

// A mark whose reset says RESET_LATER_TURNS is not worn by a phase of the turn of its
// registration: made in a Draw Phase, it is there through the first Standby Phase that is played
// in a later turn and gone after it, however this turn's Standby Phase went, skipped before or
// after the mark was made, and whether the next turn is played.
TEST(Turn, ALaterTurnsResetWaitsForAPhaseOfALaterTurn) {
  constexpr Passcode kMark = 1000;
  // The two skips concern the Standby Phase of the turn in which the mark is made; the third field
  // removes the whole turn after it.
  struct Case {
    bool skipped_before, skipped_after, next_turn_skipped;
    std::vector<std::pair<int, bool>> standbys;
  };
  const Case cases[] = {
      {false, false, false, {{4, true}, {5, true}, {6, false}}},
      {true, false, false, {{5, true}, {6, false}}},
      {false, true, false, {{5, true}, {6, false}}},
      {false, false, true, {{4, true}, {6, true}, {7, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skipped_before << c.skipped_after << c.next_turn_skipped);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE);
    // From turn 3 the next Draw Phase is the opponent's in turn 4, and the mark is made there,
    // before that turn's Standby Phase. The count limit and the reset keep it from being made
    // again later.
    DuelWatcher(card, EVENT_PHASE + PHASE_DRAW)
        .SetCountLimit(1)
        .SetReset(RESET_PHASE | PHASE_DRAW)
        .SetOperation([card, c](const Call&) {
          card.RegisterFlagEffect(kMark, RESET_EVENT | RESETS_STANDARD | RESET_PHASE |
                                             PHASE_STANDBY | RESET_PLAYED | RESET_LATER_TURNS);
          if (c.skipped_after) {
            Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
          }
        })
        .RegisterFor(opponent);
    std::vector<std::pair<int, bool>> standbys;
    DuelWatcher(card, EVENT_PHASE + PHASE_STANDBY)
        .SetOperation([&standbys, card](const Call&) {
          standbys.emplace_back(Duel::GetTurnCount(), card.HasFlagEffect(kMark));
        })
        .RegisterFor(me);
    if (c.skipped_before) Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    if (c.next_turn_skipped) {
      PlayerEffect(card, EFFECT_SKIP_TURN, Side::You)
          .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, 2)
          .RegisterFor(me);
    }
    // Three turn ends reach turn 6, or turn 7 when turn 5 is skipped. In the first case the mark
    // is seen in turn 4 without being worn, again in turn 5, which ends it, and is missing in turn
    // 6.
    for (int turn = 0; turn < 3; ++turn) board.EndTurn().Resolve();
    EXPECT_EQ(standbys, c.standbys);
    EXPECT_FALSE(card.HasFlagEffect(kMark));
  }
}

// The second Battle Phase waits for a Battle Phase that is played: one that is skipped does not
// use it up.
TEST(Turn, ASkippedBattlePhaseDoesNotUseUpTheSecondOne) {
  Board board;
  Card attacker = Monster(board, me, 1000);
  board.Affect(me, EFFECT_BP_TWICE).SetReset(RESET_PHASE | PHASE_BATTLE | RESET_SELF_TURN);
  // The skip lasts to the end of this turn, so turn 5 is free of it. EFFECT_BP_TWICE would end
  // with a Battle Phase of mine, but the one skipped here must not count as that.
  Duel::SkipPhase(me, PHASE_BATTLE, RESET_PHASE | PHASE_END);
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Both Battle Phases are played in turn 5, each with one direct attack of 1000, so the opponent
  // goes from 8000 to 6000.
  for (int phase = 0; phase < 2; ++phase) {
    board.Attack(attacker).Resolve();
    board.ToMainPhase2().Resolve();
  }
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
}

// A phase that was not entered has no moment of its own: what its end brings is answered as the
// next phase that is entered begins, and reads as that phase, not as the one before it, which has
// ended. So after a skipped Battle Phase, or a Main Phase 2 that a speed duel does not play, the
// window is the End Phase's, where nothing that may be used only in a Main Phase is offered; after
// the Standby Phase that the Rush mode does not play, it is Main Phase 1's.
TEST(Turn, WhatEndsWithAPhaseThatWasNotEnteredIsAnsweredAsTheNextOneBegins) {
  struct Case {
    const char* what;
    DuelFlag mode;
    Phase until;  // the end of the control that raises the event
    bool skip_battle;
    bool battle;  // the Battle Phase is entered first
    Phase read;
  };
  const Case cases[] = {
      {"a skipped Battle Phase", DUEL_MODE_MR5, PHASE_BATTLE, true, false, PHASE_END},
      {"no Main Phase 2 in a speed duel", DUEL_MODE_SPEED, PHASE_MAIN2, false, true, PHASE_END},
      {"no Standby Phase in the Rush mode", DUEL_MODE_RUSH, PHASE_STANDBY, false, false,
       PHASE_MAIN1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board({.mode = c.mode});
    Card keeper = board.Place(me, LOCATION_MZONE);
    Card taken = board.Place(opponent, LOCATION_MZONE);
    std::vector<std::pair<Phase, bool>> seen;
    // The event comes twice, when the monster is taken and when it goes back. The condition
    // accepts only the return, so the trigger answers the end of the control.
    OptionalTrigger(keeper, LOCATION_MZONE, EVENT_CONTROL_CHANGED)
        .SetCondition([taken](const Call&) { return taken.IsControler(opponent); })
        .SetTarget([&seen](const Call& call) {
          // The phase is noted when the effect is really activated, not when the engine asks
          // whether it could be; otherwise the list would hold extra entries.
          if (!call.IsProbe()) seen.emplace_back(Duel::GetCurrentPhase(), Duel::IsMainPhase());
          return true;
        })
        .Register();
    board.Do(me, [=](const Call&) { Duel::GetControl(taken, me, {.until = c.until}); }).Resolve();
    ASSERT_TRUE(taken.IsControler(me));
    if (c.skip_battle) Duel::SkipPhase(me, PHASE_BATTLE, RESET_PHASE | PHASE_END);
    if (c.battle) board.ToBattlePhase().Resolve();
    board.EndTurn().Trigger(keeper).Resolve();
    EXPECT_TRUE(taken.IsControler(opponent));
    // Only the Rush row reads as a Main Phase, because there the next phase entered is Main Phase
    // 1 of the turn that follows.
    EXPECT_EQ(seen, (std::vector<std::pair<Phase, bool>>{{c.read, c.read == PHASE_MAIN1}}));
  }
}

TEST(Turn, TheOpponentMayActBeforeAPhaseEnds) {
  Board board;
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap).SetCondition([] { return Duel::IsMainPhase(me); }).Register();
  board.EndTurn().Respond(trap).Resolve();
  EXPECT_TRUE(Duel::IsMainPhase(opponent));
}

TEST(Turn, AMonsterThatMustAttackHoldsTheBattlePhaseOpen) {
  Board board;
  Card attacker = Monster(board, me, 1000);
  board.Affect(attacker, EFFECT_MUST_ATTACK);
  board.ToBattlePhase().Resolve();
  // The attack is the single command left: neither Main Phase 2 nor the end of the turn can be
  // chosen. Once the monster has attacked, the turn ends normally.
  EXPECT_EQ(engine::LegalCommands().size(), 1u);
  board.Attack(attacker).Resolve();
  board.EndTurn().Resolve();
}

TEST(Turn, TheFirstTurnHasNoBattlePhaseAndADrawOnlyUnderOlderRules) {
  for (auto [mode, hand] : {std::pair{DUEL_MODE_MR5, 5}, {DUEL_MODE_MR2, 6}}) {
    // Turn 0 with ten cards in each Deck is a duel not yet begun, so StartDuel deals the opening
    // hands. Under DUEL_MODE_MR2 the first player also draws, making 6 instead of 5.
    Board board({.mode = mode, .turn = 0, .deck = 10});
    engine::StartDuel();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 5);
    EXPECT_TRUE(Duel::IsMainPhase(me));
    EXPECT_FALSE(board.CanEnterBattlePhase());
  }
}

TEST(Turn, ASecondBattlePhaseRenewsAttacks) {
  Board board;
  Card attacker = Monster(board, me, 1000);
  board.Affect(me, EFFECT_BP_TWICE);
  for (int phase = 0; phase < 2; ++phase) {
    board.Attack(attacker).Resolve();
    // Asking for Main Phase 2 after the first pass leads to the second Battle Phase, where the
    // same monster attacks again: twice 1000 leaves 6000.
    board.ToMainPhase2().Resolve();
  }
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  EXPECT_TRUE(Duel::IsMainPhase2(me));
}

TEST(Turn, AMonsterChangesPositionOnceAndNotAfterArrivingOrAttacking) {
  Board board;
  Card attacker = Monster(board, me, 1000);
  Card idle = Monster(board, me, 1000);
  Card held = Monster(board, me, 1000);
  Card newcomer = board.Place(me, LOCATION_HAND);
  board.Affect(held, EFFECT_CANNOT_CHANGE_POSITION);
  board.Set(newcomer).Resolve();
  board.Attack(attacker).Resolve();
  board.ToMainPhase2().Resolve();
  board.Reposition(idle).Resolve();
  EXPECT_TRUE(idle.IsDefensePos());
  // Four different reasons bar them: it attacked, it was already turned, an effect forbids it, it
  // was set this turn. After the two turn ends the effect is the one reason that remains, so the
  // held monster is left out of the last check.
  for (Card card : {attacker, idle, held, newcomer}) EXPECT_FALSE(board.CanReposition(card));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  for (Card card : {attacker, idle, newcomer}) EXPECT_TRUE(board.CanReposition(card));
}

TEST(Turn, AnActivationCountsAsPhaseActivityOnceItsLinkIsComplete) {
  Board board;
  Card card = Monster(board, me, 1000);
  std::vector<bool> seen;
  Ignition(card, LOCATION_MZONE)
      .SetTarget([&seen](const Call& call) {
        // The target runs while the link is still being built, so the activity does not count yet
        // and false is noted. The operation runs once the link is complete and notes true.
        if (!call.IsProbe()) seen.push_back(Duel::CheckPhaseActivity());
        return true;
      })
      .SetOperation([&seen] { seen.push_back(Duel::CheckPhaseActivity()); })
      .Register();
  board.Activate(card).Resolve();
  EXPECT_EQ(seen, (std::vector{false, true}));
}

TEST(Attacks, AMonsterWithLeaveAttacksFromDefensePosition) {
  // -1 stands for no effect at all, so no attack is made. Value 0 fights with the ATK, 1500 - 1000
  // = 500, leaving 7500; value 1 fights with the DEF, 3000 - 1000 = 2000, leaving 6000.
  for (auto [value, life] : {std::pair{-1, 8000}, {0, 7500}, {1, 6000}}) {
    Board board;
    Card wall = board.Place(me, LOCATION_MZONE, {.attack = 1500, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
    Card target = board.Place(opponent, LOCATION_MZONE);
    if (value >= 0) board.Affect(wall, EFFECT_DEFENSE_ATTACK, value);
    if (board.CanAttack(wall)) board.Attack(wall, target).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), life);
    EXPECT_EQ(target.IsOnField(), value < 0);
    EXPECT_TRUE(wall.IsDefensePos());
  }
}

TEST(Attacks, ThePlayerUnderThePatricianLosesTheChoiceOfTarget) {
  for (Player affected : BOTH_PLAYERS) {
    Board board;
    board.Affect(affected, EFFECT_PATRICIAN_OF_DARKNESS);
    Group targets = board.Fill(opponent, LOCATION_MZONE, 2);
    board.Attack(board.Place(me, LOCATION_MZONE), targets[1]).Resolve();
    std::string line = testing::PrintToString(opponent) + " chooses the attack target";
    // The count of matching log lines is compared with a truth value, so the line must appear
    // exactly once when the attacking player is affected and not at all when the opponent is.
    EXPECT_EQ(std::ranges::count(board.Log(), line), affected == me);
  }
}

}  // namespace
