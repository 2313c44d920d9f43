/*
 * Tests monsters that bring their own rules for being summoned, and the effects that depend on how
 * they were summoned. Some tests go through the real summon with its Tributes; others place the
 * monster and state how it was summoned, which skips the procedure and leaves only the effect to
 * test. Turn limits are checked by ending turns one at a time, as EndTurn passes the turn to the
 * other player. Life Points serve as the sign of whether an effect resolved or was negated.
 * TowerBoard and UseHook are shared by the two tests of the Tower's lock.
 */
#include "board.h"

namespace {

constexpr Passcode kTowering = 21208154, kDevourer = 23309606, kInvader = 24203749,
                   kCollector = 21377582, kTool = 1686814, kUnsummonable = 25236056;
// Serves twice in UseHook: as the effect code looked up on the card and as the event code handed
// to its operation.
constexpr Passcode kCountdown = 1082946;

TEST(OwnTributeRules, TheTowerTopsTheStrongestOtherFaceUpMonster) {
  struct Case {
    std::vector<std::pair<Player, Plain>> others;
    // Applies to all the others in the case, not to the Tower, which stays face-up.
    Lying lying;
    int expected;
  };
  // The expected value is the highest ATK among the other face-up monsters plus 100, on either
  // side of the field: 3000 and 1200 give 3100. With none, or only a face-down one, it is 100.
  const Case cases[] = {
      {{}, {}, 100},
      {{{opponent, {.attack = 3000}}, {me, {.attack = 1200}}}, {}, 3100},
      {{{me, {.attack = 2000}}}, {}, 2100},
      {{{opponent, {.attack = 3000}}}, {.position = POS_FACEDOWN_DEFENSE}, 100},
  };
  for (const Case& test : cases) {
    Board board;
    Card tower = board.Place(me, LOCATION_MZONE, kTowering);
    for (const auto& [player, plain] : test.others)
      board.Place(player, LOCATION_MZONE, plain, test.lying);
    EXPECT_EQ(tower.GetAttack(), test.expected);
    EXPECT_EQ(tower.GetDefense(), test.expected);
  }
  Board board;
  Card tower = board.Place(me, LOCATION_MZONE, kTowering);
  // Two Towers do not count each other. If they did, each would have to be 100 above the other and
  // no value would settle.
  board.Place(opponent, LOCATION_MZONE, kTowering);
  EXPECT_EQ(tower.GetAttack(), 100);
}

TEST(OwnTributeRules, TheTowerNeedsExactlyThreeTributesAndIsNeverSpecialSummoned) {
  Board board;
  Card tower = board.Place(me, LOCATION_HAND, kTowering);
  // Two Tributes are one too few for a summon or a Set.
  Group tributes = board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanSummon(tower) || board.CanSet(tower));
  tributes.AddCard(board.Place(me, LOCATION_MZONE));
  // A fourth monster, so that three are chosen from among more; the Tower takes the three named
  // and not the whole field.
  board.Fill(me, LOCATION_MZONE, 1);
  EXPECT_TRUE(board.CanSet(tower));
  // Even with the revive limit ignored an effect cannot summon it, and it stays in the hand, ready
  // for the Tribute Summon below.
  board.SummonByEffect(tower, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(tower.IsLocation(LOCATION_HAND));
  board.Summon(tower).Choose(tributes).Resolve();
  EXPECT_TRUE(tower.IsOnField());
  for (Card tribute : tributes) EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
}

// Starts a test just after the Tower's Tribute Summon, with two quick cards on the opponent's
// side. Members are initialized in the order declared, so board must stay first: the others place
// their cards on it. The constructor body runs last and summons the Tower with three Tributes. Of
// the opponent's cards, trap falls under the lock, while quick is of the monster kind and is
// spared by it.
struct TowerBoard {
  Board board;
  Card tower = board.Place(me, LOCATION_HAND, kTowering);
  Card trap = board.PlaceQuick(opponent);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  TowerBoard() { board.Summon(tower).Choose(board.Fill(me, LOCATION_MZONE, 3)).Resolve(); }
};

TEST(OwnTributeRules, TheTowerLocksTheOpponentsSpellsAndTrapsForTwoOfTheirTurns) {
  TowerBoard t;
  // The lock lies on the opposing player and not on single cards, so it is looked up through the
  // player.
  Effect lock = Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE);
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock.GetDescription(), aux::Stringid(kTowering, 1));
  // My turn ends and the opponent's first turn begins, with nothing counted yet.
  t.board.EndTurn().Resolve();
  EXPECT_FALSE(t.board.CanActivate(t.trap));
  EXPECT_TRUE(t.board.CanActivate(t.quick));
  t.board.EndTurn().Resolve();
  // Counted at the end of the opponent's first turn. In my turn that follows, the lock still
  // holds.
  EXPECT_EQ(t.tower.GetTurnCounter(), 1);
  EXPECT_FALSE(t.board.CanActivate(t.trap));
  // These two ends close my turn and then the opponent's second turn. The counter reaches 2, and
  // the lock is lifted.
  t.board.EndTurn().Resolve();
  t.board.EndTurn().Resolve();
  EXPECT_EQ(t.tower.GetTurnCounter(), 2);
  EXPECT_TRUE(t.board.CanActivate(t.trap));
}

// Advances the Tower's countdown without ending a turn, by running the operation of the hook
// effect that the card carries. The assertion leaves only this helper when the hook is missing, so
// the calling test goes on.
void UseHook(Board& board, Card c) {
  Effect hook = c.IsHasEffect(kCountdown);
  ASSERT_TRUE(hook);
  // The operation runs as an action of the board rather than directly from the test. No event has
  // raised it, so the Call is filled in by hand with the effect, its owner and the event code.
  board
      .Do(me,
          [hook](const Call&) {
            hook.GetOperation()(Call{.e = hook, .tp = hook.GetOwnerPlayer(), .ev = kCountdown});
          })
      .Resolve();
}

TEST(OwnTributeRules, TheCountdownHookCountsTheTowersTurnsAtOnce) {
  {
    TowerBoard t;
    EXPECT_EQ(t.tower.IsHasEffect(kCountdown).GetDescription(), aux::Stringid(kTowering, 0));
    // One count now plus one at the end of the opponent's next turn makes 2, so the lock covers
    // one of their turns instead of two.
    UseHook(t.board, t.tower);
    EXPECT_EQ(t.tower.GetTurnCounter(), 1);
    t.board.EndTurn().Resolve();
    EXPECT_FALSE(t.board.CanActivate(t.trap));
    t.board.EndTurn().Resolve();
    EXPECT_EQ(t.tower.GetTurnCounter(), 2);
    EXPECT_TRUE(t.board.CanActivate(t.trap));
  }
  TowerBoard t;
  // Two uses in my own turn finish the countdown: the hook disappears from the card, and the
  // opponent's very next turn is free of the lock.
  UseHook(t.board, t.tower);
  UseHook(t.board, t.tower);
  EXPECT_EQ(t.tower.GetTurnCounter(), 2);
  EXPECT_FALSE(t.tower.IsHasEffect(kCountdown));
  t.board.EndTurn().Resolve();
  EXPECT_TRUE(t.board.CanActivate(t.trap));
}

TEST(OwnTributeRules, TheDevourerTributesAStrongMonsterAndDiscardsTheRestOfTheHand) {
  Board board;
  Card devourer = board.Place(me, LOCATION_HAND, kDevourer);
  // One point short of the 2000 ATK that the Tribute needs. The monster below meets it exactly,
  // and does so face-down.
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 1999});
  Card strong =
      board.Place(me, LOCATION_MZONE, {.attack = 2000}, {.position = POS_FACEDOWN_DEFENSE});
  // The Devourer is the only card in the hand, so there is nothing to discard. A fitting Tribute
  // is already there, which leaves the discard as the reason for the refusal.
  EXPECT_FALSE(board.CanSummon(devourer) || board.CanSet(devourer));
  Group rest = board.Fill(me, LOCATION_HAND, 2);
  EXPECT_TRUE(board.CanSet(devourer));
  board.Summon(devourer).Choose(strong).Resolve();
  EXPECT_TRUE(devourer.IsOnField() && devourer.IsTributeSummoned());
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE) && weak.IsOnField());
  // The whole rest of the hand goes, not a card of the player's choice, and it goes as a cost.
  for (Card card : rest) {
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && card.IsReason(REASON_DISCARD | REASON_COST));
  }
  EXPECT_EQ(devourer.GetMaterial().GetFirst(), strong);
}

TEST(OwnTributeRules, TheDevourerWeighsBothSidesMonsters) {
  Board board;
  Card devourer = board.Place(me, LOCATION_MZONE, kDevourer);  // 1500
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  // Each opposing monster adds 200, so three add 600. The Devourer stands on my field itself and
  // takes nothing off.
  EXPECT_EQ(devourer.GetAttack(), 1500 + 600);
  for (Card card : theirs) Duel::SendtoGrave(card, REASON_RULE);
  // Another monster on my side takes off 500, even face-down, giving 1000. The opponent's three
  // were removed first so that this change shows alone.
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(devourer.GetAttack(), 1500 - 500);
}

// An opposing monster that the Devourer is let Tribute serves only face-up.
TEST(OwnTributeRules, TheDevourerTributesOnlyAFaceUpOpposingMonster) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board;
    Card devourer = board.Place(me, LOCATION_HAND, kDevourer);
    // A card to discard, so that the position of the opposing monster is all that decides.
    board.Fill(me, LOCATION_HAND, 1);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.position = position});
    // Lets the opponent's monsters serve as Tributes in either position. The refusal of the
    // face-down one therefore comes from the Devourer's own condition and not from this effect.
    SingleEffect(devourer, EFFECT_ADD_EXTRA_TRIBUTE)
        .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
        .SetValue(POS_FACEUP | POS_FACEDOWN)
        .Register();
    bool faceup = position == POS_FACEUP_ATTACK;
    ASSERT_EQ(board.CanSummon(devourer), faceup);
    if (!faceup) continue;
    board.Summon(devourer).Choose(theirs).Resolve();
    EXPECT_TRUE(devourer.IsOnField() && theirs.IsLocation(LOCATION_GRAVE));
  }
}

TEST(OwnTributeRules, TheInvaderTributesFromTheHandAndTheOpponentsField) {
  Board board;
  Card invader = board.Place(me, LOCATION_HAND, kInvader);  // Level 7: 2 Tributes
  Card held = board.Place(me, LOCATION_HAND);
  // The hand offers one Tribute and two are needed. A single opposing monster then makes up the
  // number.
  EXPECT_FALSE(board.CanSummon(invader));
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Summon(invader).Choose({held, theirs}).Resolve();
  EXPECT_TRUE(invader.IsOnField() && invader.IsTributeSummoned());
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
}

// A hand of 40 cards and an opposing field of 6 monsters, one in an Extra Monster Zone.
TEST(OwnTributeRules, TheInvaderTributesFromAFullHandAndAFullOpposingField) {
  Board board;
  Card invader = board.Place(me, LOCATION_HAND, kInvader);
  // Together with the Invader the hand holds 41 cards. The Invader and one Tribute leave it, so 39
  // remain; of the 6 opposing monsters, 5 remain.
  Group hand = board.Fill(me, LOCATION_HAND, 40);
  board.Fill(opponent, LOCATION_MZONE, 5);
  Card extra = board.Place(opponent, LOCATION_EMZONE, {.type = TYPE_FUSION}, {.sequence = 0});
  // Takes the last card of the hand and the monster in the Extra Monster Zone, the far ends of
  // both sources.
  board.Summon(invader).Choose({hand[39], extra}).Resolve();
  EXPECT_TRUE(invader.IsOnField() && invader.IsTributeSummoned());
  EXPECT_TRUE(hand[39].IsLocation(LOCATION_GRAVE) && extra.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 39);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 5);
}

TEST(OwnTributeRules, TheInvaderIsNotOfferedWhileItsPlayerControlsAMonster) {
  Board board;
  Card invader = board.Place(me, LOCATION_HAND, kInvader);
  // These two would be enough as Tributes. What bars the summon is the monster below, even though
  // it is face-down.
  board.Fill(me, LOCATION_HAND, 2);
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSummon(invader));
}

// A monster that its player can activate from the hand, and that then stays there.
Card HandEffect(Board& board, Player player) {
  Card card = board.Place(player, LOCATION_HAND);
  // The 500 Life Points tell the outcome: the player stands at 8500 if the effect resolved and at
  // 8000 if it was negated.
  Ignition(card, LOCATION_HAND).Does(action::Recover(500)).Register();
  return card;
}

TEST(OwnTributeRules, TheNormalSummonedInvaderNegatesWhatTheOpponentActivatesFromTheHand) {
  for (SummonType summoned : {SUMMON_TYPE_NORMAL, SUMMON_TYPE_SPECIAL}) {
    Board board({.turn_player = opponent});
    // States how the Invader was summoned without performing the summon. The two runs differ in
    // nothing else.
    Card invader = board.Place(me, LOCATION_MZONE, kInvader, {.summoned = summoned});
    Card card = HandEffect(board, opponent);
    if (summoned == SUMMON_TYPE_NORMAL) {
      board.Activate(card).Respond(invader).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
      EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
      // A second card activated in the same turn is not answered, so its 500 arrive: the negation
      // is used once per turn.
      board.Activate(HandEffect(board, opponent)).NeverOffering(invader).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8500);
    } else {
      board.Activate(card).NeverOffering(invader).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8500);
    }
  }
}

// The activated card that went to the Deck and back to the hand while the Invader waits is a new
// card: the effect is still negated, and the card in the hand is not destroyed.
TEST(OwnTributeRules, TheInvaderDestroysNoCardThatMovedOnWhileItWaits) {
  Board board({.turn_player = opponent});
  Card invader = board.Place(me, LOCATION_MZONE, kInvader, {.summoned = SUMMON_TYPE_NORMAL});
  Card card = HandEffect(board, opponent);
  board.Activate(card)
      .Respond(invader)
      .Meanwhile([&] {
        // The card ends in the hand, where it began, so its location alone would not show that it
        // had moved. Only the moves themselves make it a new card.
        Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_EFFECT);
        Duel::SendtoHand(card, REASON_EFFECT);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
}

TEST(OwnTributeRules, TheInvaderLeavesWhatIsActivatedOnTheField) {
  Board board({.turn_player = opponent});
  Card invader = board.Place(me, LOCATION_MZONE, kInvader, {.summoned = SUMMON_TYPE_NORMAL});
  Card field = board.Place(opponent, LOCATION_MZONE);
  // The same kind of effect as in HandEffect, but activated from the field. The Invader was Normal
  // Summoned, so the place of activation is the only reason it is not offered.
  Ignition(field, LOCATION_MZONE).Does(action::Recover(500)).Register();
  board.Activate(field).NeverOffering(invader).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(OwnTributeRules, TheInvaderRevealsTheHandToTurnTheOpponentsAttackers) {
  Board board;
  Card invader = board.Place(me, LOCATION_MZONE, kInvader);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Card defender = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // Outside the Battle Phase, and with an empty hand as well. The two conditions are then met one
  // after the other, and only with both can the effect be activated.
  EXPECT_FALSE(board.CanActivate(invader));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(invader));  // an empty hand
  Card held = board.Place(me, LOCATION_HAND);
  board.Activate(invader).Resolve();
  EXPECT_TRUE(board.WasShown(held, opponent));
  // The face-up attacker is turned to Defense Position, while the monster already face-down is not
  // flipped.
  EXPECT_TRUE(attacker.IsPosition(POS_FACEUP_DEFENSE) && defender.IsFacedown());
  // The attacker can be turned again and there is a card to reveal, so the refusal below is due to
  // the use already made this turn.
  Duel::ChangePosition(attacker, POS_FACEUP_ATTACK);
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(invader));
}

TEST(OwnTributeRules, TheCollectorIsUnaffectedByTheKindsItTributed) {
  struct Case {
    Plain tribute;
    Location from;
    // Pairs the kind of effect that tries to destroy the Collector with whether the Collector
    // stays on the field.
    std::vector<std::pair<CardType, bool>> survives;
  };
  const Plain trap = {.type = TYPE_TRAP | TYPE_CONTINUOUS};
  // A Continuous Trap Tributed from the Spell & Trap Zone protects against Traps but not against
  // Spells or monsters; a Tributed monster protects against monster effects but not against Traps.
  const Case cases[] = {
      {trap, LOCATION_SZONE, {{TYPE_TRAP, true}, {TYPE_SPELL, false}, {TYPE_MONSTER, false}}},
      {{}, LOCATION_MZONE, {{TYPE_MONSTER, true}, {TYPE_TRAP, false}}},
  };
  for (const Case& test : cases) {
    for (auto [kind, survives] : test.survives) {
      // Built anew for each kind, since an effect that gets through destroys the Collector and
      // would leave nothing for the next one.
      Board board;
      Card collector = board.Place(me, LOCATION_HAND, kCollector);  // Level 6: 1 Tribute
      Card tribute = board.Place(me, test.from, test.tribute, {.position = POS_FACEUP});
      board.Summon(collector).Choose(tribute).Resolve();
      ASSERT_TRUE(collector.IsOnField());
      board
          .Do(
              opponent, [&](const Call&) { Duel::Destroy(collector, REASON_EFFECT); }, kind)
          .Resolve();
      EXPECT_EQ(collector.IsOnField(), survives) << kind;
    }
  }
}

// A Tribute Summon that Tributes nothing runs no material check: the kinds Tributed for an earlier
// summon of the card make it unaffected by nothing.
TEST(OwnTributeRules, TheCollectorForgetsTheTributesOfAnEarlierSummon) {
  Board board;
  Card collector = board.Place(me, LOCATION_HAND, kCollector);
  // Tributing a monster makes the Collector unaffected by monster effects, the very protection
  // that must be gone by the end.
  board.Summon(collector).Choose(board.Place(me, LOCATION_MZONE)).Resolve();
  board.SendToHand(me, collector).Resolve();
  // Two turn ends bring back my turn, with a new Normal Summon to use.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Adds a way to summon it that counts as a Tribute Summon but takes no Tribute, so there is no
  // material from which the kinds could be read again.
  SingleEffect(collector, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  board.Summon(collector).Resolve();
  ASSERT_TRUE(collector.IsLocation(LOCATION_MZONE) && collector.IsTributeSummoned());
  // The opponent's effect is of the kind Tributed the first time. It destroys the Collector, which
  // shows that nothing was carried over.
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(collector, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(collector.IsLocation(LOCATION_GRAVE));
}

TEST(OwnTributeRules, TheCollectorBanishesAContinuousCardToDestroyAnother) {
  Board board;
  Card collector = board.Place(me, LOCATION_MZONE, kCollector, {.summoned = SUMMON_TYPE_TRIBUTE});
  Card target = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(collector));
  // A Spell that is not Continuous does not pay. The Continuous one placed next is the card
  // banished.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card paid = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Kept for the second activation, since the first destroys target.
  Card spare = board.Place(opponent, LOCATION_MZONE);
  board.Activate(collector).Choose(target).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED) && target.IsLocation(LOCATION_GRAVE));
  // A Continuous Trap pays as well, so cost and target are both there, and the refusal in this
  // turn comes from the earlier use.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(collector));
  // It is now the opponent's turn, and the Collector can be used again: the effect is quick, and
  // its use comes back with the new turn.
  board.EndTurn().Resolve();
  board.Activate(collector).Choose(spare).Resolve();
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
}

TEST(OwnTributeRules, TheCollectorSummonedOtherwiseHasNoQuickEffect) {
  Board board;
  // Target and cost are both provided below, so the Special Summon is the only thing that
  // withholds the effect.
  Card collector = board.Place(me, LOCATION_MZONE, kCollector, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(collector));
}

const Plain kTuner = {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_TUNER, .level = 6};

TEST(OwnTributeRules, TheToolNeedsATunerAndANonTunerOfOneHighLevel) {
  // Only the first pair fits: one Tuner and one non-Tuner, both Level 6. The others fail in turn
  // by unequal Levels, by two Tuners, and by a shared Level of 4, which is too low.
  const std::pair<std::pair<Plain, Plain>, bool> cases[] = {
      {{kTuner, {.level = 6}}, true},
      {{kTuner, {.level = 7}}, false},
      {{kTuner, kTuner}, false},
      {{{.type = TYPE_MONSTER | TYPE_TUNER, .level = 4}, {.level = 4}}, false},
  };
  for (const auto& [pair, offered] : cases) {
    Board board;
    Card tool = board.Place(me, LOCATION_EXTRA, kTool);
    Card first = board.Place(me, LOCATION_MZONE, pair.first);
    Card second = board.Place(me, LOCATION_MZONE, pair.second);
    ASSERT_EQ(board.CanSpecialSummon(tool), offered);
    if (!offered) continue;
    // The Tuner is chosen first and the non-Tuner second, in the order in which the pair was
    // placed.
    board.SpecialSummon(tool).Choose(first).Choose(second).Resolve();
    EXPECT_TRUE(tool.IsOnField() && first.IsLocation(LOCATION_GRAVE) &&
                second.IsLocation(LOCATION_GRAVE));
  }
}

TEST(OwnTributeRules, TheToolSummonsASynchroWhenItsPlayerSetsACard) {
  Board board;
  Card tool = board.Place(me, LOCATION_MZONE, kTool, {.summoned = SUMMON_TYPE_SPECIAL});
  const Plain synchro = {.type = TYPE_MONSTER | TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 8};
  Card dragon = board.Place(me, LOCATION_EXTRA, synchro);
  Card tool_synchro =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_MONSTER | TYPE_SYNCHRO, .setcodes = {SET_POWER_TOOL}, .level = 6});
  // Two near misses follow, each one trait away from the Dragon Synchro of Level 8 above: a
  // Synchro of Level 6, and a Fusion monster of Level 8.
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_MONSTER | TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 6});
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_MONSTER | TYPE_FUSION, .race = RACE_DRAGON, .level = 8});
  board.Set(board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL}))
      .Trigger(tool)
      .Choose(dragon)
      .Resolve();
  EXPECT_TRUE(dragon.IsOnField());
  EXPECT_TRUE(tool_synchro.IsLocation(LOCATION_EXTRA));
  // Setting another card in the same turn does not bring the offer back, although tool_synchro is
  // still in the Extra Deck.
  board.Set(board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL})).NeverOffering(tool).Resolve();
}

// Whoever controls the Tool, its summon is declared from the Extra Deck for no player.
TEST(OwnTributeRules, TheToolsSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card tool = board.Place(opponent, LOCATION_MZONE, kTool, {.summoned = SUMMON_TYPE_SPECIAL});
  Card dragon = board.Place(opponent, LOCATION_EXTRA,
                            {.type = TYPE_MONSTER | TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 7});
  // No choice is scripted, because this Extra Deck was given a single Synchro. The declaration is
  // inspected between activation and resolution.
  board.Set(board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL}))
      .Trigger(tool)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
      .Resolve();
  EXPECT_TRUE(dragon.IsOnField() && dragon.IsControler(opponent));
}

TEST(OwnTributeRules, TheToolIgnoresTheOpponentsSetCards) {
  Board board({.turn_player = opponent});
  Card tool = board.Place(me, LOCATION_MZONE, kTool, {.summoned = SUMMON_TYPE_SPECIAL});
  // A Level 7 Dragon Synchro is ready to be summoned, as in the test above, so only the player who
  // Sets the card makes the difference.
  Card dragon = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_MONSTER | TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 7});
  board.Set(board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL}))
      .NeverOffering(tool)
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
}

TEST(OwnTributeRules, AnotherSynchroShieldsTheTool) {
  Board board;
  Card tool = board.Place(me, LOCATION_MZONE, kTool);
  // None of these three shields the Tool: the first is no Synchro, the second belongs to the
  // opponent, and the third is face-down.
  board.Place(me, LOCATION_MZONE, {});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_SYNCHRO});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_SYNCHRO},
              {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(tool.IsHasEffect(EFFECT_CANNOT_BE_EFFECT_TARGET));
  EXPECT_FALSE(tool.IsHasEffect(EFFECT_CANNOT_BE_BATTLE_TARGET));
  // A face-up Synchro on the Tool's own side brings both protections at once, against being
  // targeted by effects and against being attacked.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_SYNCHRO});
  EXPECT_TRUE(tool.IsHasEffect(EFFECT_CANNOT_BE_EFFECT_TARGET));
  EXPECT_TRUE(tool.IsHasEffect(EFFECT_CANNOT_BE_BATTLE_TARGET));
}

TEST(OwnTributeRules, TheUnsummonableMonsterIsNeverNormalSummonedOrSet) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kUnsummonable);
  EXPECT_FALSE(board.CanSummon(monster) || board.CanSet(monster));
}

}  // namespace
