#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLender = 17825378, kMarker = 26308721, kDevourer = 22138839, kGrower = 22011689,
                   kCaller = 18595008, kBanisher = 25586143, kNegator = 27118421,
                   kReviver = 14463695, kScale = 30537973;

const Plain kDark = {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK};

Card Polymerization(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(Fusion::Summon()).Register();
  return spell;
}

// A counter that it places makes a Level 8 monster Level 1 until the counter is gone, and the
// monster it makes Level 1 can be taken; one of Rank 1 never can.
TEST(Predaplant, TheMarkerCountersAndTakesMonstersOfItsLevelOrLower) {
  Board board;
  Card marker = board.Place(me, LOCATION_MZONE, kMarker);
  Card big = board.Place(opponent, LOCATION_MZONE, {.level = 8, .attack = 3000});
  Card fodder = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 1, .attack = 3000});
  board.Place(opponent, LOCATION_MZONE, {.level = 3, .attack = 3000});  // for a second use
  board.Attack(marker, fodder).Trigger(marker).Choose({big}).Resolve();
  EXPECT_EQ(big.GetCounter(COUNTER_PREDATOR), 1);
  EXPECT_EQ(big.GetLevel(), 1);
  board.ToMainPhase2().Resolve();
  board.Activate(marker, 1).Choose({big}).Resolve();
  EXPECT_TRUE(big.IsControler(me));
  EXPECT_FALSE(board.CanActivate(marker, 1));
  big.RemoveCounter(me, COUNTER_PREDATOR, 1, REASON_EFFECT);
  EXPECT_EQ(big.GetLevel(), 8);
  board.EndTurn().Resolve();
  EXPECT_TRUE(big.IsControler(opponent));
}

// A second copy has its own use of the control effect.
TEST(Predaplant, TheMarkersControlEffectIsEachCopysOwn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kMarker);
  Card second = board.Place(me, LOCATION_MZONE, kMarker);
  Card a = board.Place(opponent, LOCATION_MZONE, {.level = 3});
  Card b = board.Place(opponent, LOCATION_MZONE, {.level = 4});
  board.Activate(first, 1).Choose({a}).Resolve();
  board.Activate(second, 1).Offering({b}).Resolve();
  EXPECT_TRUE(a.IsControler(me) && b.IsControler(me));
}

// In a Pendulum Zone it lends both of my Pendulum Zone cards to a DARK Fusion monster, and none to
// another; as material it counters up to as many monsters, on either field, as I then have.
TEST(Predaplant, TheLenderLendsItsZonesToDarkFusionsAndSpreadsCounters) {
  Board board;
  Card lender = board.Place(me, LOCATION_PZONE, kLender);
  Card other = board.Place(me, LOCATION_PZONE,
                           {.type = TYPE_EFFECT | TYPE_PENDULUM, .attribute = ATTRIBUTE_DARK});
  Card light = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION});
  Fusion::AddProcMixN(light, material::OfType(TYPE_PENDULUM), 2);
  Card banisher = board.Place(me, LOCATION_EXTRA, kBanisher);
  Card mine = board.Place(me, LOCATION_MZONE, {.level = 5});
  Card a = board.Place(opponent, LOCATION_MZONE, {.level = 6});
  board.Activate(Polymerization(board))
      .Offering({banisher})
      .Choose({banisher})
      .Choose({lender, other})
      .Trigger(lender)
      .Choose({a, mine})  // two, for the two monsters I then have
      .Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(lender.IsLocation(LOCATION_EXTRA) && lender.IsFaceup());
  EXPECT_EQ(a.GetLevel(), 1);
  EXPECT_EQ(mine.GetCounter(COUNTER_PREDATOR), 1);
  EXPECT_EQ(banisher.GetCounter(COUNTER_PREDATOR), 0);
}

// Used from the hand it goes to the Graveyard, and spreads its counters from there.
TEST(Predaplant, TheLenderSpreadsCountersFromTheGraveyardToo) {
  Board board;
  Card lender = board.Place(me, LOCATION_HAND, kLender);
  Card dark = board.Place(me, LOCATION_HAND, kDark);
  board.Place(me, LOCATION_EXTRA, kBanisher);
  Card a = board.Place(opponent, LOCATION_MZONE, {.level = 6});
  board.Activate(Polymerization(board))
      .Choose({lender, dark})
      .Trigger(lender)
      .Choose({a})
      .Resolve();
  EXPECT_TRUE(lender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(a.GetLevel(), 1);
}

// Its procedure Tributes an opponent's monster with a counter, never my own; leaving the field for
// the Graveyard it counters every face-up monster of the opponent, and from the hand nothing.
TEST(Predaplant, TheDevourerEatsACounteredMonsterAndCountersOnLeaving) {
  Board board;
  Card devourer = board.Place(me, LOCATION_HAND, kDevourer);
  Card own = board.Place(me, LOCATION_MZONE, Plain{});
  own.AddCounter(COUNTER_PREDATOR, 1);
  EXPECT_FALSE(board.CanSpecialSummon(devourer));
  Card eaten = board.Place(opponent, LOCATION_MZONE, Plain{});
  eaten.AddCounter(COUNTER_PREDATOR, 1);
  board.SpecialSummon(devourer).Choose({eaten}).Resolve();
  EXPECT_TRUE(devourer.IsLocation(LOCATION_MZONE) && eaten.IsLocation(LOCATION_GRAVE));

  Card up = board.Place(opponent, LOCATION_MZONE, {.level = 7});
  Card down = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, devourer).Forced(devourer).Resolve();
  EXPECT_EQ(up.GetCounter(COUNTER_PREDATOR), 1);
  EXPECT_EQ(up.GetLevel(), 1);
  EXPECT_EQ(down.GetCounter(COUNTER_PREDATOR), 0);

  Card in_hand = board.Place(me, LOCATION_HAND, kDevourer);
  Card fresh = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, in_hand).NeverOffering(in_hand).Resolve();
  EXPECT_EQ(fresh.GetCounter(COUNTER_PREDATOR), 0);
}

// It gains 200 for every counter on both fields, equips what it destroys and turns it into Life
// Points.
TEST(Predaplant, TheGrowerCountsCountersAndFeedsOnWhatItDestroys) {
  Board board;
  Card grower = board.Place(me, LOCATION_MZONE, kGrower);
  board.Place(me, LOCATION_MZONE, Plain{}).AddCounter(COUNTER_PREDATOR, 1);
  Card prey = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  prey.AddCounter(COUNTER_PREDATOR, 1);
  board.Place(opponent, LOCATION_MZONE, Plain{}).AddCounter(COUNTER_PREDATOR, 1);
  EXPECT_EQ(grower.GetAttack(), 2200 + 600);
  board.Attack(grower, prey)
      .Trigger(grower)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_EQUIP, Group(prey), me); })
      .Resolve();
  EXPECT_EQ(prey.GetEquipTarget(), grower);
  EXPECT_EQ(grower.GetAttack(), 2200 + 400);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card more = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(grower, more).Trigger(grower).Resolve();
  board.ToMainPhase2().Resolve();
  board.Activate(grower, 1).Choose({prey}).Resolve();
  EXPECT_TRUE(prey.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 9500);
  EXPECT_FALSE(board.CanActivate(grower, 1));
}

// The destroyed attacker's own trigger banishes it from the Graveyard as its cost before the
// grower's link is activated: the monster in banishment is not the one destroyed, and stays there.
TEST(Predaplant, TheGrowerEquipsNoPreyThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card grower = board.Place(me, LOCATION_MZONE, kGrower);
  Card prey = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
  board.BanishesItselfOn(prey, EVENT_BATTLE_DESTROYED);
  board.Attack(prey, grower).Trigger(prey).NeverOffering(grower).Resolve();
  EXPECT_TRUE(prey.IsLocation(LOCATION_REMOVED));
}

// While the grower's link waits, the destroyed monster is banished, or the grower itself is
// destroyed, or banished and returned as a new card: nothing is equipped, and the monster stays
// where it went.
TEST(Predaplant, TheGrowerEquipsNothingOnceThePreyOrItselfMovedWhileItsLinkWaits) {
  struct Case {
    const char* what;
    void (*befalls)(Card grower, Card prey);
    Location prey_ends;
  };
  for (const Case& c :
       {Case{"prey banished",
             [](Card, Card prey) { Duel::Remove(prey, POS_FACEUP, REASON_EFFECT); },
             LOCATION_REMOVED},
        Case{"grower destroyed", [](Card grower, Card) { Duel::Destroy(grower, REASON_EFFECT); },
             LOCATION_GRAVE},
        Case{"grower banished and returned", [](Card grower, Card) { BanishAndReturn(grower); },
             LOCATION_GRAVE}}) {
    SCOPED_TRACE(c.what);
    Board board;
    Card grower = board.Place(me, LOCATION_MZONE, kGrower);
    Card prey = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    board.Attack(grower, prey)
        .Trigger(grower)
        .Meanwhile([&] { c.befalls(grower, prey); })
        .Resolve();
    EXPECT_TRUE(prey.IsLocation(c.prey_ends));
    EXPECT_FALSE(prey.GetEquipTarget());
  }
}

// An equip card that it did not equip by its own effect is no target.
TEST(Predaplant, TheGrowerFeedsOnlyOnWhatItEquippedItself) {
  Board board;
  Card grower = board.Place(me, LOCATION_MZONE, kGrower);
  Card equip = board.Place(me, LOCATION_SZONE, {.attack = 2000}, {.position = POS_FACEUP});
  board.Equip(equip, grower);
  EXPECT_FALSE(board.CanActivate(grower, 1));
}

// Beside a Predaplant it summons itself and may search a Polymerization; with none in the Deck it
// asks nothing.
TEST(Predaplant, TheCallerSummonsItselfAndMaySearch) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  EXPECT_FALSE(board.CanActivate(caller, 0));
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_STARVING_VENOM}});
  Card poly = board.Place(me, LOCATION_DECK, {.alias = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  std::optional<OperationInfo> info;
  board.Activate(caller, 0)
      .Inspect([&] { info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON); })
      .Yes()
      .Resolve();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->cards.Equal(caller));
  EXPECT_EQ(info->player, me);
  EXPECT_EQ(info->places(), LOCATION_HAND);
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && caller.IsControler(me));
  EXPECT_TRUE(poly.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(poly, opponent));
  EXPECT_FALSE(board.CanActivate(second, 0));

  Board none;
  Card alone = none.Place(me, LOCATION_HAND, kCaller);
  none.Place(me, LOCATION_MZONE, kMarker);
  none.Activate(alone, 0).Resolve();  // no question is asked
  EXPECT_TRUE(alone.IsLocation(LOCATION_MZONE));
}

// It turns a monster DARK until the end of the turn, and draws only when it comes from the
// Graveyard.
TEST(Predaplant, TheCallerTurnsMonstersDarkAndDrawsFromTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Place(opponent, LOCATION_MZONE, kDark);
  board.Activate(caller, 1).Offering({target}).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsAttribute(ATTRIBUTE_DARK));
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_FALSE(board.CanActivate(caller, 1));
  board.EndTurn().Resolve();
  EXPECT_FALSE(target.IsAttribute(ATTRIBUTE_DARK));

  Board revival;
  Card dead = revival.Place(me, LOCATION_GRAVE, kCaller);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  revival.SummonByEffect(dead).Trigger(dead).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  Card from_hand = revival.Place(me, LOCATION_HAND, kCaller);
  revival.SummonByEffect(from_hand).NeverOffering(from_hand).Resolve();
}

// Its Level-based banishment takes a Level 8 monster made Level 1, or itself, and never an Xyz.
TEST(Predaplant, TheBanisherBanishesByLevel) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  board.Place(opponent, LOCATION_MZONE, {.level = 10});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 1});
  Card small = board.Place(opponent, LOCATION_MZONE, {.level = 9});
  small.AddCounter(COUNTER_PREDATOR, 1);
  SingleEffect(small, EFFECT_CHANGE_LEVEL).SetValue(1).Register();
  board.Activate(banisher, 0).Offering({banisher, small}).Choose({small}).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(banisher, 0));  // itself is still a target
}

// Attacked by a face-up monster of the opponent, it takes 1000 of its ATK; it asks nothing when
// it attacks directly.
TEST(Predaplant, TheBanisherTakesAttackFromWhatItBattles) {
  Board board({.turn_player = opponent});
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, banisher).By(me).Trigger(banisher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (3800 - 2000));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));

  Board direct;
  Card alone = direct.Place(me, LOCATION_MZONE, kBanisher);
  direct.Attack(alone).NeverOffering(alone).Resolve();
}

// Banished and returned while its link waits, it is a new card: the attacker still loses 1000, and
// the banisher gains nothing.
TEST(Predaplant, TheBanisherGainsNoAttackOnceItCameBackWhileItsLinkWaits) {
  Board board({.turn_player = opponent});
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  int attack = banisher.GetAttack();
  board.Attack(attacker, banisher)
      .By(me)
      .Trigger(banisher)
      .Meanwhile([&] { BanishAndReturn(banisher); })
      .By(opponent)
      .No()  // no attack on the replay
      .Resolve();
  EXPECT_EQ(attacker.GetAttack(), 2000);
  EXPECT_EQ(banisher.GetAttack(), attack);
}

// Attacked by a monster whose own trigger sends it away as its cost before the banisher's link is
// activated: the battle still names it, but neither it nor the banisher changes ATK.
TEST(Predaplant, TheBanisherTakesNoAttackFromAnAttackerThatLeftBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 3000});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToGrave);
  int attack = banisher.GetAttack();
  board.Attack(attacker, banisher).Trigger(attacker).Trigger(banisher).Resolve();
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(attacker.GetAttack(), 3000);
  EXPECT_EQ(banisher.GetAttack(), attack);
}

// Sent to the Graveyard in a Main Phase it searches in the next Standby Phase; sent there during a
// Standby Phase, in the one after.
TEST(Predaplant, TheBanisherSearchesInTheStandbyPhaseAfterItWasSent) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card fusion = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  Card spare = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_FUSION}});
  board.Destroy(opponent, banisher).Resolve();
  board.EndTurn()
      .Trigger(banisher)
      .Offering({fusion, spare})
      .Choose({fusion})
      .NoLongerOffering(banisher)
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_HAND));

  Board standby({.turn_player = opponent});
  Card sent = standby.Place(me, LOCATION_MZONE, kBanisher);
  Card later = standby.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  standby.Place(me, LOCATION_DECK, Plain{});  // drawn in the turn in between
  Card killer = standby.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                              {.position = POS_FACEUP});
  ForcedTrigger(killer, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetOperation([sent](const Call& call) {
        Duel::Destroy(sent, REASON_EFFECT);
        call.e.Reset();
      })
      .Register();
  standby.EndTurn().Forced(killer).NeverOffering(sent).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  standby.EndTurn().Trigger(sent).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));

  // A Standby Phase that is skipped never starts: the search waits for the next one that does.
  Board skipped;
  Card waiting = skipped.Place(me, LOCATION_MZONE, kBanisher);
  Card spell = skipped.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  skipped.Place(me, LOCATION_DECK, Plain{});
  Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  skipped.Destroy(opponent, waiting).Resolve();
  skipped.EndTurn().NeverOffering(waiting).Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(opponent));
  skipped.EndTurn().Trigger(waiting).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));

  // The next Standby Phase that is played uses the search up, even where it could not be activated.
  Board locked;
  Card kept = locked.Place(me, LOCATION_MZONE, kBanisher);
  locked.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  locked.Fill(me, LOCATION_DECK, 2, Plain{});
  locked.Destroy(opponent, kept).Resolve();
  Effect lock = locked.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
  locked.EndTurn().NeverOffering(kept).Resolve();
  lock.Reset();
  locked.EndTurn().NeverOffering(kept).Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me) && kept.IsLocation(LOCATION_GRAVE));
}

// Special Summoned by any means it negates a monster, zeroes its ATK and turns it DARK; it Fusion
// Summons only in answer to the opponent, with the opponent's monster as material.
TEST(Predaplant, TheNegatorNegatesAndFusesOnTheOpponentsActivation) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  // Summoned amid an effect that goes on, it waits for that effect to end.
  board.SummonAmidEffect(negator, board.Place(me, LOCATION_HAND))
      .Trigger(negator)
      .Choose({target})
      .Resolve();
  EXPECT_EQ(target.GetAttack(), 0);
  EXPECT_TRUE(target.IsAttribute(ATTRIBUTE_DARK) && target.IsDisabled());

  Card fusion = board.Place(me, LOCATION_EXTRA, kNegator);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});  // a target for the newcomer
  Card quick = board.PlaceQuick(opponent);
  board.Activate(quick)
      .Respond(negator)
      .Choose({fusion})
      .Choose({negator, target})
      .NeverOffering(fusion)  // its own summon trigger shares the count used above
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  // Once per turn: the next activation of the opponent goes unanswered.
  board.Place(me, LOCATION_MZONE, kDark);
  board.Place(me, LOCATION_EXTRA, kNegator);
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(fusion).Resolve();
}

// A monster is a target while it has ATK, effects to negate or an Attribute other than DARK; a
// target turned face-down before it resolves is left alone.
TEST(Predaplant, TheNegatorTargetsWhatItCanChangeAndOnlyWhileFaceup) {
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_DARK, false), {ATTRIBUTE_LIGHT, true}}) {
    Board board;
    Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
    Card other =
        board.Place(opponent, LOCATION_MZONE,
                    {.type = TYPE_MONSTER | TYPE_NORMAL, .attribute = attribute, .attack = 0});
    Card watcher = board.PlaceTargetWatcher(opponent);
    Play play = board.SummonByEffect(negator);
    (offered ? play.Trigger(negator).Choose({other}).Respond(watcher) : play.NeverOffering(negator))
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), offered ? 8100 : 8000) << "the monster was targeted";
  }
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  board.SummonByEffect(negator)
      .Trigger(negator)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(target, POS_FACEUP_ATTACK);
  EXPECT_EQ(target.GetAttack(), 2000);
  EXPECT_FALSE(target.IsDisabled());
}

TEST(Predaplant, TheNegatorFusesOnlyAgainstTheOpponent) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Place(me, LOCATION_MZONE, kDark);
  board.Place(me, LOCATION_EXTRA, kNegator);
  board.Activate(board.PlaceQuick(me)).NeverOffering(negator).Resolve();
}

// It revives a Predaplant monster equipped; destroyed, it takes the monster along, unless it was
// negated.
TEST(Predaplant, TheReviverTakesItsMonsterAlongUnlessNegated) {
  for (bool negated : {false, true}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_HAND, kReviver);
    Card dead = board.Place(me, LOCATION_GRAVE, kMarker);
    board.Place(me, LOCATION_GRAVE, kDark);
    board.Activate(reviver).Offering({dead}).Choose({dead}).Resolve();
    ASSERT_EQ(reviver.GetEquipTarget(), dead);
    EXPECT_TRUE(dead.IsControler(me) && reviver.IsControler(me));
    if (negated) step::NegateMonster(dead, reviver);
    board.Destroy(opponent, reviver).Resolve();
    EXPECT_EQ(dead.IsLocation(LOCATION_MZONE), negated);
  }
  // Gone before it resolves, it revives nothing.
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card dead = board.Place(me, LOCATION_GRAVE, kMarker);
  board.Activate(reviver)
      .Choose({dead})
      .Meanwhile([&] { Duel::Destroy(reviver, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_GRAVE));
}

// Activated from the hand it may destroy a face-up Spell or Trap that turn; laid in the Pendulum
// Zone by an effect it may not.
TEST(Predaplant, TheScaleDestroysOnlyInTheTurnItWasActivated) {
  Board board;
  Card scale = board.Place(me, LOCATION_HAND, kScale);
  Card open = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Card second = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  board.Activate(scale).Resolve();
  board.Activate(scale, Which::kOnly).Offering({open, second}).Choose({open}).Resolve();
  EXPECT_TRUE(open.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(scale));

  // Gone from the Pendulum Zone before it resolves, it destroys nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_HAND, kScale);
  Card kept = gone.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                         {.position = POS_FACEUP});
  gone.Activate(left).Resolve();
  gone.Activate(left, Which::kOnly)
      .Choose({kept})
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsOnField());

  Board laid;
  Card placed = laid.Place(me, LOCATION_PZONE, kScale);
  laid.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
             {.position = POS_FACEUP});
  EXPECT_FALSE(laid.CanActivate(placed));
}

// Normal Summoned, it may search a Plant of Level 4 or lower in the End Phase for a Plant discard;
// Flip Summoned, it sets up nothing.
TEST(Predaplant, TheScaleSearchesAPlantAtTheEndOfItsSummonTurn) {
  Board board;
  Card scale = board.Place(me, LOCATION_HAND, kScale);
  Card fodder = board.Place(me, LOCATION_HAND, {.race = RACE_PLANT});
  Card found = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 4});
  board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 5});
  board.Summon(scale).Resolve();
  board.EndTurn().Trigger(scale).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));

  // Two copies summoned in one turn share the one search.
  Board twice;
  Card first = twice.Place(me, LOCATION_HAND, kScale);
  Card second = twice.Place(me, LOCATION_HAND, kScale);
  Group fodders = twice.Fill(me, LOCATION_HAND, 2, {.race = RACE_PLANT});
  Group plants = twice.Fill(me, LOCATION_DECK, 2, {.race = RACE_PLANT, .level = 4});
  twice.Summon(first).Resolve();
  twice.SummonByEffect(second).Resolve();
  twice.EndTurn()
      .Trigger(first)
      .Choose({fodders[0]})
      .Choose({plants[0]})
      .NoLongerOffering(second)
      .Resolve();
  EXPECT_TRUE(plants[0].IsLocation(LOCATION_HAND) && plants[1].IsLocation(LOCATION_DECK));

  Board flipped;
  Card set = flipped.Place(me, LOCATION_MZONE, kScale, {.position = POS_FACEDOWN_DEFENSE});
  flipped.Place(me, LOCATION_HAND, {.race = RACE_PLANT});
  flipped.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 4});
  flipped.Reposition(set).Resolve();
  flipped.EndTurn().NeverOffering(set).Resolve();
}

// The banisher's search is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Predaplant, TheBanishersSearchIsDeclaredForNoPlayer) {
  Board board;
  Card banisher = board.Place(opponent, LOCATION_MZONE, kBanisher);
  board.Fill(opponent, LOCATION_DECK, 2, {.type = TYPE_SPELL, .setcodes = {SET_FUSION}});
  board.Destroy(me, banisher).Resolve();
  board.EndTurn()
      .Trigger(banisher)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

// The scale's search is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Predaplant, TheScalesSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card scale = board.Place(opponent, LOCATION_HAND, kScale);
  board.Place(opponent, LOCATION_HAND, {.race = RACE_PLANT});
  board.Place(opponent, LOCATION_DECK, {.race = RACE_PLANT, .level = 4});
  board.Summon(scale).Resolve();
  board.EndTurn()
      .Trigger(scale)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
