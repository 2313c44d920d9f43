/*
 * Plays short duels under the GOAT rules and checks how a set of monsters' own effects behave at
 * their limits. Each test puts cards on a Board, names an action and the answers expected along
 * the way, ends with Resolve, and then reads card locations and life points. Meanwhile steps
 * change the field while a link waits, which separates what is fixed at activation from what is
 * asked again at resolution. The Duel functions take no Board, so the checks on one Board are
 * finished before a test builds the next.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// With no turn player named, the first turn is the player's own. Tests that need the opponent's
// turn write out their options in full.
constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kLocker = 504700016, kOneTribute = 504700035, kSweeper = 504700060,
                   kHealer = 504700088, kFlipBreaker = 504700109, kDiscarder = 504700131,
                   kPurger = 504700143, kFlipBouncer = 504700163, kSalvager = 504700187;

int HandSize(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

// Life points start at 8000 and a summon that counts adds 500, so the totals run 8500, 9000, 9000,
// 9500. The flat step is the Special Summon.
TEST(GoatMonsterTriggers, TheHealerGainsOnEveryNormalOrFlipSummonItsOwnIncluded) {
  Board board(kGoat);
  // The healer starts in the hand and not on the field, so that its own Normal Summon is the first
  // one it can count.
  Card healer = board.Place(me, LOCATION_HAND, kHealer);
  board.Summon(healer).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(hidden).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000) << "a Special Summon gives nothing";
  // The opponent needs a turn of their own to Normal Summon, so the turn has to pass first.
  board.EndTurn().Resolve();
  board.Summon(board.Place(opponent, LOCATION_HAND)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9500) << "the opponent's summon, for the healer's controller";
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// Three kinds of arrival are tried: one monster summoned by an effect, a group that includes the
// purger itself, and a Flip Summon.
TEST(GoatMonsterTriggers, ThePurgerDestroysTheSummonedMonstersOf1400OrLessAtk) {
  struct Case {
    int attack;
    bool destroyed;
  };
  // The two values sit on either side of the limit: 1400 is destroyed and 1401 stays. Each gets a
  // fresh Board, so nothing from the first run is on the field in the second.
  for (auto [attack, destroyed] : {Case{1400, true}, {1401, false}}) {
    Board board(kGoat);
    board.Place(me, LOCATION_MZONE, kPurger);
    Card summoned = board.Place(opponent, LOCATION_HAND, {.attack = attack});
    board.SummonByEffect(summoned).Resolve();
    EXPECT_EQ(summoned.IsLocation(LOCATION_GRAVE), destroyed);
  }
  Board board(kGoat);
  Card purger = board.Place(me, LOCATION_HAND, kPurger);
  Card weak = board.Place(me, LOCATION_HAND, {.attack = 100});
  Card strong = board.Place(me, LOCATION_HAND, {.attack = 2000});
  board
      .Do(me,
          [=](const Call& call) {
            // One call summons all three together, so the purger arrives in the same event as the
            // monsters it judges. It has to answer a summon that it was part of, and it has to
            // leave itself standing.
            Duel::SpecialSummon(Group::FromCards({purger, weak, strong}), call.tp);
          })
      .Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(strong.IsLocation(LOCATION_MZONE) && purger.IsLocation(LOCATION_MZONE));
  // With 0 ATK the monster is far below the limit, so only the kind of summon can spare it. The
  // purger is still on the field from the step above.
  Card flipped = board.Place(me, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(flipped).Resolve();
  EXPECT_TRUE(flipped.IsLocation(LOCATION_MZONE)) << "a Flip Summon does not count";
}

// An earlier link's cost banishes the summoned monster and returns it before the sweep's link is
// made: the monster on the field is a new card, not the one summoned, and stays.
TEST(GoatMonsterTriggers, ThePurgerSparesAMonsterThatCameBackBeforeItsLink) {
  // In the opponent's turn their forced trigger goes on the chain ahead of the player's. That puts
  // the holder's link, and the cost that moves the summoned monster, before the purger's link,
  // which is the order the two Forced calls name.
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card purger = board.Place(me, LOCATION_MZONE, kPurger);
  Card holder = board.Place(opponent, LOCATION_MZONE);
  Card weak = board.Place(opponent, LOCATION_HAND, {.attack = 100});
  BanishesAndReturnsOn(holder, EVENT_SPSUMMON_SUCCESS, weak);
  board.SummonByEffect(weak).Forced(holder).Forced(purger).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
}

// While the sweep's link waits, the summoned monster stays related to it through a turn face-down
// and up and a change of control, and is destroyed; two copies destroy it once.
TEST(GoatMonsterTriggers, ThePurgerDestroysTheSummonedMonsterThatStaysRelated) {
  for (const WhileItWaits& meanwhile : {kTurnedFaceDownAndUp, kTaken}) {
    SCOPED_TRACE(meanwhile.what);
    Board board(kGoat);
    board.Place(me, LOCATION_MZONE, kPurger);
    Card weak = board.Place(opponent, LOCATION_HAND, {.attack = 100});
    // The act runs after the purger's link is made and before it resolves, so it tests the hold
    // the link has on the monster, not whether the effect starts.
    board.SummonByEffect(weak).Meanwhile([&] { meanwhile.befalls(weak); }).Resolve();
    EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  }
  Board board(kGoat);
  Group purgers = Group::FromCards(
      {board.Place(me, LOCATION_MZONE, kPurger), board.Place(me, LOCATION_MZONE, kPurger)});
  Card weak = board.Place(opponent, LOCATION_HAND, {.attack = 100});
  // One summon makes two links, and both hold the same monster. A chain resolves from its last
  // link back, so the second copy destroys it and the first then finds nothing to destroy. The
  // purgers must both still stand, which shows that the idle link took no other card instead.
  board.SummonByEffect(weak).Forced(purgers[0]).Forced(purgers[1]).Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(purgers[0].IsLocation(LOCATION_MZONE) && purgers[1].IsLocation(LOCATION_MZONE));
}

TEST(GoatMonsterTriggers, ThePurgerDoesNothingOnceFaceDown) {
  Board board(kGoat);
  Card purger = board.Place(me, LOCATION_MZONE, kPurger);
  Card weak = board.Place(me, LOCATION_HAND, {.attack = 100});
  // The purger is turned down once its trigger is already on the chain, so the effect has started
  // and is stopped by the state of the purger at resolution. The monster's 100 ATK would not save
  // it.
  board.Summon(weak)
      .Meanwhile([purger] { Duel::ChangePosition(purger, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
}

// Checks the beast's own way of being summoned with a single Tribute, at level 7, where the rules
// ask for two, and at level 5, where one is the usual number.
TEST(GoatMonsterTriggers, OneTributeSummonsOrSetsTheBeastWhateverItsLevel) {
  for (int level : {7, 5}) {
    SCOPED_TRACE(level);
    Board board(kGoat);
    Card beast = board.Place(me, LOCATION_HAND, kOneTribute);
    // Level 7 is the beast as it stands, so that row needs no effect on it.
    if (level != 7) board.Affect(beast, EFFECT_CHANGE_LEVEL, level);
    Card tribute = board.Place(me, LOCATION_MZONE);
    EXPECT_TRUE(board.CanSet(beast));
    // At level 7 one monster allows just the beast's own procedure, and no question is asked. At
    // level 5 the usual Tribute Summon is possible too, so the player is asked which to use and
    // picks the option that carries the beast's own text.
    Play summon = board.Summon(beast);
    (level == 7 ? summon : summon.Option(aux::Stringid(kOneTribute, 0)))
        .Choose({tribute})
        .Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE) && tribute.IsLocation(LOCATION_GRAVE));
    // The beast's own procedure lowers its base ATK to 2000, against 2700 after the usual Tribute
    // Summon in the next test. This tells which of the two was really used at level 5.
    EXPECT_EQ(beast.GetBaseAttack(), 2000);
  }
}

TEST(GoatMonsterTriggers, TheBeastReturnsAsManyBeastsAsItsTributes) {
  {
    Board board(kGoat);
    Card beast = board.Place(me, LOCATION_HAND, kOneTribute);
    // Two monsters make both ways of summoning possible, which is why an option has to be picked
    // below; option 0 is the usual Tribute Summon.
    Group tributes = board.Fill(me, LOCATION_MZONE, 2);
    // Three Beasts for two Tributes: the player takes the first and the last, and the middle one
    // has to stay, so the count follows the Tributes and not what lies in the Graveyard.
    Group beasts = board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_BEAST});
    board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
    board.Summon(beast)
        .Option(0)
        .Choose(tributes)
        .Trigger(beast)
        .Choose({beasts[0], beasts[2]})
        .Resolve();
    EXPECT_EQ(beast.GetBaseAttack(), 2700) << "the usual Tribute Summon";
    EXPECT_TRUE(beasts[0].IsLocation(LOCATION_HAND) && beasts[2].IsLocation(LOCATION_HAND));
    EXPECT_TRUE(beasts[1].IsLocation(LOCATION_GRAVE));
  }
  {
    Board board(kGoat);
    Card beast = board.Place(me, LOCATION_HAND, kOneTribute);
    Group tributes = board.Fill(me, LOCATION_MZONE, 2);
    // One Beast lies in each Graveyard. Together they would make the two that the Tributes call
    // for, but the opponent's does not count, and with one for two Tributes the trigger is not
    // offered at all.
    board.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST});
    board.Place(opponent, LOCATION_GRAVE, {.race = RACE_BEAST});
    board.Summon(beast).Option(0).Choose(tributes).NeverOffering(beast).Resolve();
  }
}

// Sent to the Graveyard and then banished by the costs of two other triggers of its summon, which
// makes it forget its Tributes, the beast still returns as many as its summon used.
TEST(GoatMonsterTriggers, TheBeastMovedOnBeforeItsWindowReturnsAsManyAsItsTributes) {
  Board board(kGoat);
  Card beast = board.Place(me, LOCATION_HAND, kOneTribute);
  // The Tributes are Beasts themselves, so they are the two cards that the beast can return and no
  // others need to be placed.
  Group tributes = board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_BEAST});
  auto the_beast = [](Card c) { return c.IsCode(kOneTribute); };
  Card sender = board.Place(me, LOCATION_MZONE);
  // Both helper triggers have an empty operation: their costs do all the moving. A cost is paid as
  // its link is made, so the beast has already moved before the next link is added.
  OptionalTrigger(sender, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetCost(Cost::ToGrave(Yours(LOCATION_MZONE, the_beast)))
      .SetOperation({})
      .Register();
  Card banisher = board.Place(me, LOCATION_MZONE);
  OptionalTrigger(banisher, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, the_beast)))
      .SetOperation({})
      .Register();
  // The order of the triggers matters. The sender's cost puts the beast in the Graveyard, where
  // the banisher's cost looks for it, and the beast's own link comes last, made from its
  // banishment.
  board.Summon(beast)
      .Option(0)
      .Choose(tributes)
      .Trigger(sender)
      .Trigger(banisher)
      .Trigger(beast)
      .Choose(tributes)
      .Resolve();
  // This confirms the situation the test is about: the beast is banished and no longer knows its
  // materials. Without it the check on the Tributes could pass for a beast that still remembered
  // them.
  ASSERT_TRUE(beast.IsLocation(LOCATION_REMOVED) && beast.GetMaterialCount() == 0);
  for (Card tribute : tributes) EXPECT_TRUE(tribute.IsLocation(LOCATION_HAND));
}

// The number of monsters on the field decides the course: one is destroyed alone, two go together
// without a choice, and with three the player chooses two.
TEST(GoatMonsterTriggers, TheFlipBreakerDestroysTwoOrTheOnlyOne) {
  {
    Board board(kGoat);
    Card breaker =
        board.Place(me, LOCATION_MZONE, kFlipBreaker, {.position = POS_FACEDOWN_DEFENSE});
    board.Reposition(breaker).Resolve();
    EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE)) << "alone, it destroys itself";
  }
  {
    Board board(kGoat);
    // The breaker counts among the two, so it destroys itself along with the opponent's monster,
    // and no choice is scripted.
    Card breaker =
        board.Place(me, LOCATION_MZONE, kFlipBreaker, {.position = POS_FACEDOWN_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.Reposition(breaker).Resolve();
    EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board(kGoat);
    Card breaker =
        board.Place(me, LOCATION_MZONE, kFlipBreaker, {.position = POS_FACEDOWN_DEFENSE});
    Card first = board.Place(opponent, LOCATION_MZONE),
         second = board.Place(opponent, LOCATION_MZONE);
    // The breaker is a possible choice too but is left out. When one of the two chosen monsters
    // goes back to the hand before resolution, the other is still destroyed, and the breaker is
    // not taken in its place.
    board.Reposition(breaker)
        .Choose({first, second})
        .Meanwhile([first] { Duel::SendtoHand(first, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE) && breaker.IsLocation(LOCATION_MZONE));
  }
}

TEST(GoatMonsterTriggers, TheFlipBouncerMayChooseNoneAndNeedsAReturnableMonster) {
  {
    Board board(kGoat);
    Card bouncer =
        board.Place(me, LOCATION_MZONE, kFlipBouncer, {.position = POS_FACEDOWN_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // The trigger starts although the player then picks no monster, so a choice of zero has to be
    // accepted.
    board.Reposition(bouncer).ChooseNothing().Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && bouncer.IsLocation(LOCATION_MZONE));
  }
  {
    Board board(kGoat);
    Card bouncer =
        board.Place(me, LOCATION_MZONE, kFlipBouncer, {.position = POS_FACEDOWN_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE), mine = board.Place(me, LOCATION_MZONE);
    board.Reposition(bouncer).Choose({theirs, mine}).Resolve();
    // A returned card goes to its owner's hand. The controller is checked as well, because the
    // location alone would also fit a card that landed in the player's hand.
    EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND) && theirs.IsControler(opponent));
    EXPECT_TRUE(mine.IsLocation(LOCATION_HAND));
  }
  {
    Board board(kGoat);
    Card bouncer =
        board.Place(me, LOCATION_MZONE, kFlipBouncer, {.position = POS_FACEDOWN_DEFENSE});
    // The bouncer is the sole monster on the field and cannot go to the hand, so nothing is left
    // to return and its trigger must not be offered.
    board.Affect(bouncer, EFFECT_CANNOT_TO_HAND);
    board.Reposition(bouncer).NeverOffering(bouncer).Resolve();
  }
}

// The attack gives the order, and the opponent's next turn carries it out. Right after the battle
// the hand is still whole.
TEST(GoatMonsterTriggers, TheDiscarderEmptiesTheOpponentsHandBeforeTheirDraw) {
  Board board(kGoat);
  Card discarder = board.Place(me, LOCATION_MZONE, kDiscarder);
  Group hand = board.Fill(opponent, LOCATION_HAND, 2);
  board.Attack(discarder).Resolve();
  EXPECT_EQ(HandSize(opponent), 2);
  // While the order waits, one effect stands on the opponent with the discarder's text, and none
  // on the player. Once the hand is gone, that effect must be gone too.
  std::vector<Effect> hints = Duel::GetPlayerEffect(opponent, Code{});
  ASSERT_EQ(hints.size(), 1u) << "the order is shown to the opponent";
  EXPECT_EQ(hints[0].GetDescription(), aux::Stringid(kDiscarder, 1));
  EXPECT_TRUE(Duel::GetPlayerEffect(me, Code{}).empty());
  board.EndTurn().Resolve();
  EXPECT_TRUE(hand[0].IsLocation(LOCATION_GRAVE) && hand[1].IsLocation(LOCATION_GRAVE));
  // Two cards are discarded and one is drawn, in that order. Had the draw come first, the new card
  // would have gone with the others and the hand would be empty.
  EXPECT_EQ(HandSize(opponent), 1) << "what they drew stays";
  EXPECT_TRUE(Duel::GetPlayerEffect(opponent, Code{}).empty());
}

TEST(GoatMonsterTriggers, TheDiscarderWaitsForTheStandbyPhaseWhenTheDrawIsSkipped) {
  Board board(kGoat);
  Card discarder = board.Place(me, LOCATION_MZONE, kDiscarder);
  board.Fill(opponent, LOCATION_HAND, 2);
  board.Affect(opponent, EFFECT_SKIP_DP);
  board.Attack(discarder).Resolve();
  board.EndTurn().Resolve();
  // Zero shows two things at once: nothing was drawn, and the discard still took place with the
  // Draw Phase missing.
  EXPECT_EQ(HandSize(opponent), 0);
}

TEST(GoatMonsterTriggers, AttackedInTheOpponentsTurnTheDiscarderWaitsForTheirMainPhase2) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card discarder = board.Place(me, LOCATION_MZONE, kDiscarder);
  // An attacker with 0 ATK cannot win the battle against the discarder, so the opponent is the one
  // who loses life points by attacking.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Fill(opponent, LOCATION_HAND, 2);
  board.Attack(attacker, discarder).Resolve();
  // The Draw Phase of this turn is already over, so the order has to find a later point in the
  // same turn.
  EXPECT_EQ(HandSize(opponent), 2);
  board.ToMainPhase2().Resolve();
  EXPECT_EQ(HandSize(opponent), 0);
}

// The discard at the start of their Main Phase 2 can be answered there and then, before they act:
// a watcher of the Graveyard that marks what this chain sent still finds its mark in that chain,
// and the mark is gone once it has resolved.
TEST(GoatMonsterTriggers, WhatTheDiscarderSendsAwayCanBeAnsweredAsMainPhase2Begins) {
  constexpr Passcode kRecorder = 15415552;
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card discarder = board.Place(me, LOCATION_MZONE, kDiscarder);
  Card recorder = board.Place(me, LOCATION_MZONE, kRecorder);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card discarded = board.Fill(opponent, LOCATION_HAND, 1).GetFirst();
  board.Attack(attacker, discarder).Resolve();
  // The starting value of -1 differs from any count of marks, so an Inspect step that did not run
  // could not be mistaken for a card without a mark.
  int marks = -1;
  board.ToMainPhase2()
      .Trigger(recorder)
      .Inspect([&] { marks = discarded.GetFlagEffect(kRecorder); })
      .Resolve();
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(discarded.GetFlagEffect(kRecorder), 0);
  // The recorder takes the discarded card as material. This shows that its answer went through to
  // the end and was not merely offered.
  EXPECT_TRUE(discarded.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(recorder.GetOverlayCount(), 1);
}

TEST(GoatMonsterTriggers, TheDiscarderCannotBeSpecialSummonedAndReturnsToTheHand) {
  Board board(kGoat);
  Card discarder = board.Place(me, LOCATION_HAND, kDiscarder);
  // The global effect stands in for some effect that would summon the discarder. The Normal Summon
  // below still works, so just the special way is closed.
  EXPECT_FALSE(discarder.IsCanBeSpecialSummoned(Effect::GlobalEffect(), me));
  board.Summon(discarder).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(discarder.IsLocation(LOCATION_HAND));
}

TEST(GoatMonsterTriggers, TheLockerStopsSpellsAndTrapsUntilTheEndPhaseOncePerPlayer) {
  Board board(kGoat);
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  Card second = board.Place(me, LOCATION_MZONE, kLocker);
  Card trap = board.PlaceQuick(opponent);
  // One card for each side and each kind: the opponent's Trap and the player's own Spell must both
  // be refused.
  Card spell = board.PlaceQuick(me, TYPE_SPELL);
  board.Activate(locker).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7200);
  EXPECT_FALSE(board.CanActivate(spell) || board.CanActivate(trap));
  // The second copy has not been used, yet it is refused as well: the limit is on the player, not
  // on the single card.
  EXPECT_FALSE(board.CanActivate(locker) || board.CanActivate(second));
  // In the End Phase they may be used again.
  board.EndTurn().RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_END; }, trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

TEST(GoatMonsterTriggers, TheLockerNeeds800LifePoints) {
  // With 800 the payment may take the last life point; with 799 it cannot be made.
  for (auto [lp, offered] : {std::pair(800, true), {799, false}}) {
    Board board(kGoat);
    Card locker = board.Place(me, LOCATION_MZONE, kLocker);
    board.Do(me, [lp](const Call&) { Duel::SetLP(me, lp); }).Resolve();
    EXPECT_EQ(board.CanActivate(locker), offered) << lp;
  }
}

TEST(GoatMonsterTriggers, TheSweeperNeedsTheFieldSpellAndAnotherCard) {
  Board board(kGoat);
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  Card field = board.Place(me, LOCATION_FZONE, CARD_UMI);
  // With just the sweeper and the field Spell there is nothing to destroy: the Spell would go as
  // the cost, and the sweeper does not count itself.
  EXPECT_FALSE(board.CanActivate(sweeper));
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(sweeper).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE) && field.IsReason(REASON_COST));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && set.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_MZONE));
}

TEST(GoatMonsterTriggers, TheSweepersPlayerPicksWhichFieldSpellToSend) {
  Board board(kGoat);
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  Card field = board.Place(me, LOCATION_FZONE, CARD_UMI);
  // A second face-up copy in the Spell and Trap Zone can pay the cost too, so the player has a
  // real choice.
  Card copy = board.Place(me, LOCATION_SZONE, CARD_UMI, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(sweeper).Choose(copy).Resolve();
  // Both copies end in the Graveyard, so the location does not tell them apart. The reason does:
  // the chosen one was the cost, the other was swept away.
  EXPECT_TRUE(copy.IsReason(REASON_COST));
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE) && !field.IsReason(REASON_COST));
}

TEST(GoatMonsterTriggers, TheSweeperTurnedFaceDownIsDestroyedToo) {
  Board board(kGoat);
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The sweeper spares itself while it stays face-up, as the tests above show. Turned down before
  // its effect resolves, it loses that exemption and goes with the rest.
  board.Activate(sweeper)
      .Meanwhile([sweeper] { Duel::ChangePosition(sweeper, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
}

TEST(GoatMonsterTriggers, TheSalvagerReturnsOneOfTheFirstBattleLossesToTheDeck) {
  Board board(kGoat);
  Card salvager = board.Place(me, LOCATION_MZONE, kSalvager);
  // This monster is lost to an effect and not in battle, so its ATK plays no part in the result.
  Card strong = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  Card first = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card hitter = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card third = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  // The activation puts the salvager in the Graveyard, and from then on its effect waits for a
  // battle loss without it.
  board.Activate(salvager).Resolve();
  EXPECT_TRUE(salvager.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, strong).Resolve();  // by an effect: it does not count
  board.Attack(hitter, victim).Resolve();     // nor does the opponent's loss
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  // 0 ATK against 2000 is the first loss that counts, after the two that do not. The player is
  // asked and accepts.
  board.Attack(first, wall).Yes().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK));
  // The top card is compared because the Deck gives no position of its own here. The check depends
  // on the Deck holding at least one other card.
  EXPECT_NE(Duel::GetDecktopGroup(me, 1).GetFirst(), first) << "at the bottom";
  board.Attack(third, wall).Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE)) << "only the first battle loss";
}

// The opponent answers the salvage by banishing the Graveyards: the lost monster has moved on, and
// none is put on the Deck from its banishment.
TEST(GoatMonsterTriggers, TheSalvageTakesNoLossThatLeftTheGraveyardBeforeItResolves) {
  Board board(kGoat);
  Card salvager = board.Place(me, LOCATION_MZONE, kSalvager);
  Card first = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The loss happens in the Damage Step, where this Trap could not be activated without the flag.
  Card sweep = board.PlaceQuick(opponent, TYPE_TRAP, action::BanishAll(Anyones(LOCATION_GRAVE)),
                                EFFECT_FLAG_DAMAGE_STEP);
  board.Activate(salvager).Resolve();
  // The condition waits until the salvage is the single link on the chain. The Trap becomes link
  // 2, resolves first, and has emptied the Graveyards by the time the salvage looks for its
  // monster.
  board.Attack(first, wall)
      .RespondWhen([] { return Duel::GetCurrentChain() == 1; }, sweep)
      .By(me)
      .Yes()
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
}

TEST(GoatMonsterTriggers, DecliningTheSalvageEndsTheWatch) {
  Board board(kGoat);
  Card salvager = board.Place(me, LOCATION_MZONE, kSalvager);
  Card first = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card second = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(salvager).Resolve();
  // Refusing uses up the one chance. The second loss comes with no answer scripted, and the
  // monster simply stays in the Graveyard.
  board.Attack(first, wall).No().Resolve();
  board.Attack(second, wall).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
}

}  // namespace
