#include "board.h"

namespace {

constexpr Passcode kBreaker = 2254222, kDice = 12148078, kShift = 15555120, kBlast = 15609017,
                   kTuner = 16725505, kStopper = 16947147, kCaller = 17328157, kRiser = 21516908,
                   kSeeker = 23361526, kSharer = 23792058, kScaler = 26420373, kNegator = 27660735,
                   kWinder = 28151978, kFetcher = 29114773, kDragon = 82044279;

const Plain kSpeedroid = {
    .setcodes = {SET_SPEEDROID}, .attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE};
const Plain kWind = {.attribute = ATTRIBUTE_WIND};

Plain Speedroid(int level, CardType type = TYPE_NONE) {
  Plain plain = kSpeedroid;
  plain.level = level;
  plain.type = type;
  return plain;
}

// It targets another Speedroid, not a copy of itself, nor a Roid or Vehicroid, and the declared
// Level lasts the turn.
TEST(Speedroid, TheTunerSetsAnotherSpeedroidsLevel) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  board.Place(me, LOCATION_MZONE, kTuner);
  Card other = board.Place(me, LOCATION_MZONE, Speedroid(4));
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_ROID}});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_VEHICROID}});
  board.Place(opponent, LOCATION_MZONE, Speedroid(4));
  board.Summon(tuner).Trigger(tuner).Offering({other}).Choose({other}).Announce(6).Resolve();
  EXPECT_EQ(other.GetLevel(), 6);
  board.EndTurn().Resolve();
  EXPECT_EQ(other.GetLevel(), 4);

  // Turned face-down before it resolves, the target keeps its Level.
  Board down;
  Card second = down.Place(me, LOCATION_HAND, kTuner);
  Card turned = down.Place(me, LOCATION_MZONE, Speedroid(4));
  down.Summon(second)
      .Trigger(second)
      .Choose({turned})
      .Announce(6)
      .Meanwhile([turned] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(turned.GetLevel(), 4);
}

// Only a direct attack by an opponent's monster; those then in face-up Attack Position turn, the
// attacker too.
TEST(Speedroid, TheStopperAnswersADirectAttack) {
  Board board({.turn_player = opponent});
  Card stopper = board.Place(me, LOCATION_HAND, kStopper);
  Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card other = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Attack(attacker).Trigger(stopper).Resolve();
  EXPECT_TRUE(stopper.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(attacker.IsPosition(POS_FACEUP_DEFENSE) && other.IsPosition(POS_FACEUP_DEFENSE));

  Board blocked({.turn_player = opponent});
  Card second = blocked.Place(me, LOCATION_HAND, kStopper);
  Card mine = blocked.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = blocked.Place(opponent, LOCATION_MZONE, Plain{});
  blocked.Attack(theirs, mine).NeverOffering(second).Resolve();

  // Gone from the hand before it resolves: nothing is summoned and no position changes.
  Board gone({.turn_player = opponent});
  Card third = gone.Place(me, LOCATION_HAND, kStopper);
  Card striker = gone.Place(opponent, LOCATION_MZONE, Plain{});
  gone.Attack(striker)
      .Trigger(third)
      .Meanwhile([third] { Duel::SendtoGrave(third, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(striker.IsPosition(POS_FACEUP_ATTACK));
}

// A Level 4 or lower Speedroid from the hand on its Normal Summon; from the Graveyard, not the turn
// it was sent there, it sends a WIND monster from the Deck.
TEST(Speedroid, TheCallerSummonsAndFillsTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card low = board.Place(me, LOCATION_HAND, Speedroid(4));
  board.Place(me, LOCATION_HAND, Speedroid(5));
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_ROID}, .level = 3});
  board.Summon(caller).Trigger(caller).Offering({low}).Choose({low}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));

  Card grave = board.Place(me, LOCATION_HAND, kCaller);
  Card wind = board.Place(me, LOCATION_DECK, kWind);
  board.Place(me, LOCATION_DECK, Plain{});
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  board.Fill(me, LOCATION_DECK, 3, kWind);
  board.SendToGrave(me, grave).Resolve();
  board.SendToGrave(me, second).Resolve();
  EXPECT_FALSE(board.CanActivate(grave));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(grave).Choose({wind}).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED) && wind.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(second));
}

// Used in the opponent's Main Phase 1 it negates the first attack they declare, not the second.
TEST(Speedroid, TheNegatorStopsTheNextAttack) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card first = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card second = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Do(opponent, [](const Call&) {}).Respond(negator).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_REMOVED));
  board.Attack(first).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Attack(second).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);

  Board mine;
  EXPECT_FALSE(mine.CanActivate(mine.Place(me, LOCATION_GRAVE, kNegator)));
}

// With a Level 2 WIND partner in the other Pendulum Zone both are destroyed for the Synchro
// monster; the protection and the WIND lock follow either way.
TEST(Speedroid, TheBreakerTradesBothScalesForTheDragon) {
  for (bool partner_stays : {true, false}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_PZONE, kBreaker, {.sequence = 0});
    Card partner =
        board.Place(me, LOCATION_PZONE,
                    {.type = TYPE_PENDULUM | TYPE_EFFECT, .attribute = ATTRIBUTE_WIND, .level = 2},
                    {.sequence = 1});
    Card dragon = board.Place(me, LOCATION_EXTRA, kDragon);
    auto play = board.Activate(breaker);
    if (!partner_stays) {
      play.Meanwhile([&] {
            Effect lower = SingleEffect(partner, EFFECT_UPDATE_LEVEL).SetValue(1);
            partner.RegisterEffect(lower, true);
          })
          .Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_EQ(dragon.IsLocation(LOCATION_MZONE), partner_stays);
    EXPECT_EQ(breaker.IsLocation(LOCATION_EXTRA), partner_stays);
    if (partner_stays) {
      EXPECT_TRUE(dragon.IsSummonType(SUMMON_TYPE_SYNCHRO));
    }
    board.SummonByEffect(board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
    board.SummonByEffect(board.Place(me, LOCATION_GRAVE, kWind)).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), partner_stays ? 2 : 1);
    if (!partner_stays) {
      board.Destroy(opponent, partner).Resolve();
      EXPECT_TRUE(partner.IsLocation(LOCATION_PZONE));
    }
  }
  Board board;
  board.Place(me, LOCATION_PZONE, kBreaker, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, kWinder, {.sequence = 1});  // Level 3
  board.Place(me, LOCATION_EXTRA, kDragon);
  EXPECT_FALSE(board.CanActivate(Duel::GetFieldCard(me, LOCATION_PZONE, 0)));
}

// Face-up in the Extra Deck it sends a Speedroid Spell or Trap, only beside two WIND Synchro
// monsters of different Types.
TEST(Speedroid, TheBreakerInTheExtraDeckNeedsTwoTypes) {
  for (Race second : {RACE_DRAGON, RACE_MACHINE}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_SYNCHRO | TYPE_EFFECT,
                 .attribute = ATTRIBUTE_WIND,
                 .race = RACE_MACHINE,
                 .level = 7});
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_SYNCHRO | TYPE_EFFECT,
                 .attribute = ATTRIBUTE_WIND,
                 .race = second,
                 .level = 7});
    Card trap = board.Place(me, LOCATION_DECK, kBlast);
    auto play = board.Destroy(opponent, breaker);
    if (second == RACE_DRAGON) {
      play.Trigger(breaker).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
      // Once per turn by name: a second copy added there is not offered.
      Card copy = board.Place(me, LOCATION_MZONE, kBreaker);
      board.Place(me, LOCATION_DECK, kBlast);
      board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
    } else {
      play.NeverOffering(breaker).Resolve();
    }
    EXPECT_TRUE(breaker.IsLocation(LOCATION_EXTRA));
  }
}

// From the Pendulum Zone it returns a WIND Synchro monster; destroyed there it summons a face-up
// Speedroid Pendulum monster from the Extra Deck, but not when destroyed in the Monster Zone.
TEST(Speedroid, TheSharerReturnsAndReplacesItself) {
  Board board;
  Card sharer = board.Place(me, LOCATION_PZONE, kSharer);
  Card synchro = board.Place(me, LOCATION_REMOVED, kRiser, {.position = POS_FACEUP});
  Card resting = board.Place(me, LOCATION_GRAVE, kSeeker);
  board.Place(me, LOCATION_REMOVED, kRiser, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .level = 5});
  board.Activate(sharer).Offering({synchro, resting}).Choose({synchro}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_FALSE(board.CanActivate(sharer));  // the Graveyard's one waits for the next turn

  Card up = board.Place(me, LOCATION_EXTRA, kScaler, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_PENDULUM | TYPE_EFFECT, .attribute = ATTRIBUTE_WIND},
              {.position = POS_FACEUP});
  board.Destroy(opponent, sharer).Trigger(sharer).Offering({up, sharer}).Choose({up}).Resolve();
  EXPECT_TRUE(up.IsLocation(LOCATION_MZONE));

  Board field;
  Card monster = field.Place(me, LOCATION_MZONE, kSharer);
  field.Place(me, LOCATION_EXTRA, kScaler, {.position = POS_FACEUP});
  field.Destroy(opponent, monster).NeverOffering(monster).Resolve();
}

// Battle damage of its battles reaches both players, halved.
TEST(Speedroid, TheSharerSharesHalvedBattleDamage) {
  Board board;
  Card sharer = board.Place(me, LOCATION_MZONE, kSharer);  // 900 ATK
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 0},
              {.position = POS_FACEUP_ATTACK});
  board.Attack(sharer, Duel::GetFieldCard(opponent, LOCATION_MZONE, 0)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 550);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 550);
}

// Raised or lowered by the Tuner's original Level, never below 1.
TEST(Speedroid, TheScalerMovesItsScalesByATunersLevel) {
  for (auto [raise, left, right] : {std::tuple(true, 9, 9), {false, 1, 1}}) {
    Board board;
    Card scaler = board.Place(me, LOCATION_PZONE, kScaler);  // scales 4
    board.Place(me, LOCATION_HAND, Speedroid(5, TYPE_TUNER | TYPE_EFFECT));
    board.Activate(scaler).Option(raise ? 0 : 1).Resolve();
    EXPECT_EQ(scaler.GetLeftScale(), left);
    EXPECT_EQ(scaler.GetRightScale(), right);
    if (raise) {
      board.Place(me, LOCATION_HAND, Speedroid(5, TYPE_TUNER | TYPE_EFFECT));
      EXPECT_FALSE(board.CanActivate(scaler)) << "a second time in the turn";
    }
    // At scale 1 it can only rise.
    if (!raise) {
      board.EndTurn().Resolve();
      board.EndTurn().Resolve();
      Card copy = board.Place(me, LOCATION_PZONE, kScaler);
      board.Affect(copy, EFFECT_UPDATE_LSCALE).SetValue(-3);
      board.Place(me, LOCATION_MZONE, Speedroid(2, TYPE_TUNER | TYPE_EFFECT));
      board.Activate(copy).Resolve();
      EXPECT_EQ(copy.GetLeftScale(), 3);
    }
  }
  Board board;
  Card scaler = board.Place(me, LOCATION_PZONE, kScaler);
  board.Place(me, LOCATION_HAND, {.type = TYPE_TUNER | TYPE_EFFECT, .setcodes = {SET_ROID}});
  board.Place(me, LOCATION_HAND, Speedroid(3));
  EXPECT_FALSE(board.CanActivate(scaler));
}

// Returned to the hand before it resolves, it moves no scale.
TEST(Speedroid, TheScalerThatLeftItsZoneMovesNothing) {
  Board board;
  Card scaler = board.Place(me, LOCATION_PZONE, kScaler);  // scales 4
  board.Place(me, LOCATION_HAND, Speedroid(5, TYPE_TUNER | TYPE_EFFECT));
  board.Activate(scaler).Meanwhile([scaler] { Duel::SendtoHand(scaler, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(scaler.IsLocation(LOCATION_HAND));
  EXPECT_EQ(scaler.GetLeftScale(), 4);
  EXPECT_EQ(scaler.GetRightScale(), 4);
}

// From the hand while no monster, face-up or face-down, stands on either field, once per turn.
TEST(Speedroid, TheScalerSummonsItselfToAnEmptyField) {
  {
    Board board;
    board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kScaler)));
  }
  Board board;
  Card scaler = board.Place(me, LOCATION_HAND, kScaler);
  board.SpecialSummon(scaler).Resolve();
  EXPECT_TRUE(scaler.IsLocation(LOCATION_MZONE));
  board.SendToHand(me, scaler).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(scaler));
}

// Tribute Summoned, it revives a Level 4 or lower Speedroid; while it stands, the opponent cannot
// attack other face-up Speedroid monsters.
TEST(Speedroid, TheScalerRevivesAndShields) {
  Board board;
  Card scaler = board.Place(me, LOCATION_HAND, kScaler);
  Card tribute = board.Place(me, LOCATION_MZONE, Plain{});
  Card low = board.Place(me, LOCATION_GRAVE, Speedroid(4));
  board.Place(me, LOCATION_GRAVE, Speedroid(5));
  board.Summon(scaler).Choose({tribute}).Trigger(scaler).Choose({low}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_MZONE, Plain{});
  board.EndTurn().Resolve();
  Card attacker = Duel::GetFieldCard(opponent, LOCATION_MZONE, 0);
  if (!attacker) attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Group targets = attacker.GetAttackableTarget().monsters;
  EXPECT_TRUE(targets.IsContains(scaler));
  EXPECT_FALSE(targets.IsContains(low));
  EXPECT_EQ(targets.size(), 2);
}

// In the Pendulum Zone it stops Pendulum Summons of non-WIND monsters, and only those.
TEST(Speedroid, TheWinderLocksPendulumSummonsToWind) {
  Board board;
  board.Place(me, LOCATION_PZONE, kWinder);
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  Card pendulum = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.SummonByEffect(dark).Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_MZONE));
  board.SummonByEffect(pendulum, {.type = SUMMON_TYPE_PENDULUM}).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_GRAVE));
  Card wind = board.Place(me, LOCATION_GRAVE, kWind);
  board.SummonByEffect(wind, {.type = SUMMON_TYPE_PENDULUM}).Resolve();
  EXPECT_TRUE(wind.IsLocation(LOCATION_MZONE));
}

TEST(Speedroid, TheWinderRecoversABanishedWindMonster) {
  Board board;
  Card winder = board.Place(me, LOCATION_PZONE, kWinder);
  Card discarded = board.Place(me, LOCATION_HAND, kWind);
  board.Place(me, LOCATION_HAND, Plain{});
  Card banished = board.Place(me, LOCATION_REMOVED, kWind, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED, kWind, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, Plain{}, {.position = POS_FACEUP});
  board.Activate(winder).Choose({discarded}).Offering({banished}).Choose({banished}).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && banished.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_REMOVED, kWind, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(winder)) << "a second time in the turn";
}

// Material only for a WIND Dragon or Machine Synchro monster; summoned from the Extra Deck and so
// used, it is banished.
TEST(Speedroid, TheWinderIsMaterialForWindDragonsAndMachines) {
  for (auto [attribute, race, allowed] : {std::tuple(ATTRIBUTE_WIND, RACE_DRAGON, true),
                                          {ATTRIBUTE_WIND, RACE_WARRIOR, false},
                                          {ATTRIBUTE_DARK, RACE_MACHINE, false}}) {
    Board board;
    Card winder = board.Place(me, LOCATION_MZONE, kWinder);
    Card synchro = board.Place(
        me, LOCATION_EXTRA,
        {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = attribute, .race = race, .level = 7});
    EXPECT_EQ(winder.IsCanBeSynchroMaterial(synchro), allowed);
  }
  for (bool from_extra : {true, false}) {
    Board board;
    Card winder = board.Place(me, from_extra ? LOCATION_EXTRA : LOCATION_HAND, kWinder,
                              {.position = POS_FACEUP});
    board.SummonByEffect(winder).Resolve();
    Card other = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND, .level = 4});
    Card synchro = board.Place(me, LOCATION_EXTRA, kSeeker);
    board.SpecialSummon(synchro).Choose({winder, other}).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
    // Otherwise, as a Pendulum monster, it goes to the Extra Deck in place of the Graveyard.
    EXPECT_EQ(winder.GetLocation(), from_extra ? LOCATION_REMOVED : LOCATION_EXTRA);
  }
}

// Its Tribute raises every face-up monster's Level, the opponent's too, for the turn.
TEST(Speedroid, TheRiserRaisesEveryLevel) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 2});
  Card down = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(riser).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(mine.GetLevel(), 5);
  EXPECT_EQ(theirs.GetLevel(), 3);
  board.ChangePosition(me, down, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_EQ(down.GetLevel(), 4);
  board.EndTurn().Resolve();
  EXPECT_EQ(mine.GetLevel(), 4);
}

// Beside a face-up Speedroid Tuner it revives itself once per turn, and the WIND lock follows even
// when it left the Graveyard before resolving.
TEST(Speedroid, TheRiserRevivesBesideASpeedroidTuner) {
  {
    Board board;
    board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER | TYPE_EFFECT, .setcodes = {SET_ROID}});
    EXPECT_FALSE(board.CanActivate(
        board.Place(me, LOCATION_GRAVE, kRiser, {.summoned = SUMMON_TYPE_SYNCHRO})));
  }
  Board board;
  board.Place(me, LOCATION_MZONE, kTuner);
  Card riser = board.Place(me, LOCATION_GRAVE, kRiser, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card second = board.Place(me, LOCATION_GRAVE, kRiser, {.summoned = SUMMON_TYPE_SYNCHRO});
  board.Activate(riser)
      .Meanwhile([riser] { Duel::Remove(riser, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(second));
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, kWind)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

struct SeekerDuel {
  explicit SeekerDuel(const Plain& material, const BoardOptions& options = {}) : board(options) {
    other = board.Place(me, LOCATION_MZONE, material);
  }
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card other;
  Card seeker = board.Place(me, LOCATION_EXTRA, kSeeker);
  Card spell = board.Place(me, LOCATION_DECK, kFetcher);
};

// Synchro Summoned it searches a Speedroid Spell or Trap, or, from Speedroid materials only,
// revives them all; only one of the two a turn; then only WIND monsters can be Special Summoned.
TEST(Speedroid, TheSeekerSearchesOrRevivesItsMaterials) {
  {
    SeekerDuel duel(Speedroid(4));
    duel.board.SpecialSummon(duel.seeker)
        .Choose({duel.tuner, duel.other})
        .Trigger(duel.seeker, 1)
        .Inspect([materials = Group::FromCards({duel.tuner, duel.other})] {
          ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, materials, PLAYER_0);
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_GRAVE);
        })
        .Decline(duel.tuner)
        .NoLongerOffering(duel.seeker)
        .Resolve();
    EXPECT_TRUE(duel.tuner.IsLocation(LOCATION_MZONE) && duel.other.IsLocation(LOCATION_MZONE));
    duel.board.SummonByEffect(duel.board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
  }
  {
    SeekerDuel duel(Plain{.attribute = ATTRIBUTE_WIND});
    duel.board.SpecialSummon(duel.seeker)
        .Choose({duel.tuner, duel.other})
        .Trigger(duel.seeker, 0)
        .NoLongerOffering(duel.seeker)
        .Resolve();
    EXPECT_TRUE(duel.spell.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(duel.board.WasShown(duel.spell, opponent));
  }
  {
    // One count for both, across copies: a second one summoned this turn is offered neither.
    SeekerDuel duel(Plain{.attribute = ATTRIBUTE_WIND});
    duel.board.SpecialSummon(duel.seeker)
        .Choose({duel.tuner, duel.other})
        .Trigger(duel.seeker, 0)
        .Resolve();
    Card tuner = duel.board.Place(me, LOCATION_MZONE, kTuner);
    Card other = duel.board.Place(me, LOCATION_MZONE, Speedroid(4));
    Card second = duel.board.Place(me, LOCATION_EXTRA, kSeeker);
    duel.board.Place(me, LOCATION_DECK, kBlast);
    duel.board.SpecialSummon(second).Choose({tuner, other}).NeverOffering(second).Resolve();
  }
  {
    // Exactly as many free zones as materials: both come back.
    SeekerDuel duel(Speedroid(4));
    duel.board.Fill(me, LOCATION_MZONE, 2, Plain{});
    duel.board.SpecialSummon(duel.seeker)
        .Choose({duel.tuner, duel.other})
        .Trigger(duel.seeker, 1)
        .Decline(duel.tuner)
        .Resolve();
    EXPECT_TRUE(duel.tuner.IsLocation(LOCATION_MZONE) && duel.other.IsLocation(LOCATION_MZONE));
  }
  {
    // No room on its own field for both materials: the revival is not offered.
    SeekerDuel duel(Speedroid(4));
    duel.board.Fill(me, LOCATION_MZONE, 3, Plain{});
    duel.board.SendToHand(me, duel.spell).Resolve();
    duel.board.SpecialSummon(duel.seeker)
        .Choose({duel.tuner, duel.other})
        .NeverOffering(duel.seeker)
        .Resolve();
  }
  {
    // A non-WIND monster Special Summoned earlier in the turn: neither is offered.
    SeekerDuel duel(Speedroid(4));
    duel.board.SummonByEffect(duel.board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
    duel.board.SpecialSummon(duel.seeker)
        .Choose({duel.tuner, duel.other})
        .NeverOffering(duel.seeker)
        .Resolve();
  }
}

// Its roll decides: Levels adding up to it are summoned negated, or 500 Life Points a pip are lost.
TEST(Speedroid, TheDiceSummonsByTheRoll) {
  {
    Board board;
    Card dice = board.Place(me, LOCATION_HAND, kDice);
    Card fodder = board.Place(me, LOCATION_HAND, Plain{});
    board.Place(me, LOCATION_HAND, Speedroid(3));
    board.Place(me, LOCATION_DECK, Speedroid(4));
    board.Rig({5});
    board.Activate(dice).Choose({fodder}).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 - 2500);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDice)));
  }
  Board board;
  Card dice = board.Place(me, LOCATION_HAND, kDice);
  Card fodder = board.Place(me, LOCATION_HAND, Plain{});
  Card one = board.Place(me, LOCATION_HAND, Speedroid(1));
  Card three = board.Place(me, LOCATION_DECK, Speedroid(3));
  board.Place(me, LOCATION_DECK, Speedroid(4));
  board.Rig({4});
  board.Activate(dice).Choose({fodder}).Choose({one, three}).Resolve();
  EXPECT_TRUE(one.IsLocation(LOCATION_MZONE) && three.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(three.IsDisabled());
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// A Speedroid so summoned cannot use its own summon trigger.
TEST(Speedroid, TheDiceSummonsWithEffectsNegated) {
  Board board;
  Card dice = board.Place(me, LOCATION_HAND, kDice);
  Card fodder = board.Place(me, LOCATION_HAND, Plain{});
  Card one = board.Place(me, LOCATION_HAND, Speedroid(1));
  Card tuner = board.Place(me, LOCATION_DECK, kTuner);
  board.Rig({4});
  board.Activate(dice).Choose({fodder}).Choose({one, tuner}).NeverOffering(tuner).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE) && tuner.IsDisabled());
}

// The banished monster's Level goes to another Synchro monster of a different Level, with 500 ATK
// a Level.
TEST(Speedroid, TheShiftGivesABanishedLevelToASynchro) {
  Board board;
  Card shift = board.Place(me, LOCATION_SZONE, kShift);
  Card banished = board.Place(me, LOCATION_GRAVE, Speedroid(4));
  Card synchro = board.Place(me, LOCATION_MZONE, kRiser);  // Level 5, 2000 ATK
  board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 4});
  board.Activate(shift).Choose({banished}).Offering({synchro}).Choose({synchro}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(synchro.GetLevel(), 4);
  EXPECT_EQ(synchro.GetAttack(), 4000);
  board.EndTurn().Resolve();
  EXPECT_EQ(synchro.GetLevel(), 5);

  // A target turned face-down before the link resolves takes nothing.
  Board turned;
  Card again = turned.Place(me, LOCATION_SZONE, kShift);
  turned.Place(me, LOCATION_GRAVE, Speedroid(4));
  Card target = turned.Place(me, LOCATION_MZONE, kRiser);
  turned.Activate(again)
      .Meanwhile([target] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(target.GetLevel(), 5);

  Board none;
  none.Place(me, LOCATION_GRAVE, Speedroid(5));
  none.Place(me, LOCATION_MZONE, kRiser);
  EXPECT_FALSE(none.CanActivate(none.Place(me, LOCATION_SZONE, kShift)));
}

// As many cards are destroyed as Speedroid monsters were banished, never the card itself.
TEST(Speedroid, TheBlastDestroysOneForEachBanished) {
  Board board;
  Card blast = board.Place(me, LOCATION_SZONE, kBlast);
  Card a = board.Place(me, LOCATION_GRAVE, Speedroid(3)),
       b = board.Place(me, LOCATION_GRAVE, Speedroid(4));
  Card first = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.Activate(blast).Choose({a, b}).Offering({first, second}).Choose({first, second}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED) && b.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));

  Board alone;
  alone.Place(me, LOCATION_GRAVE, Speedroid(3));
  EXPECT_FALSE(alone.CanActivate(alone.Place(me, LOCATION_SZONE, kBlast)));
}

// A Speedroid card from the hand, not a Roid, pays for a Speedroid monster from the Deck, declared
// as 1 card from the Deck.
TEST(Speedroid, TheFetcherTradesASpeedroidCardForAMonster) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_HAND, kFetcher);
  Card paid = board.Place(me, LOCATION_HAND, kDice);
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_ROID}});
  Card found = board.Place(me, LOCATION_DECK, Speedroid(2));
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SPEEDROID}});
  board.Activate(fetcher)
      .Choose({paid})
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({found})
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE) && found.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, Speedroid(3));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFetcher)));
}

// Without a free Monster Zone the roll always costs Life Points; one at a time, only one monster.
TEST(Speedroid, TheDiceWithoutRoomOrOneAtATime) {
  {
    Board board;
    Card dice = board.Place(me, LOCATION_HAND, kDice);
    Card fodder = board.Place(me, LOCATION_HAND, Plain{});
    board.Fill(me, LOCATION_MZONE, 5, Plain{});
    board.Place(me, LOCATION_DECK, Speedroid(2));
    board.Rig({2});
    board.Activate(dice).Choose({fodder}).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 - 1000);
  }
  Board board;
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card dice = board.Place(me, LOCATION_HAND, kDice);
  Card fodder = board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_DECK, Speedroid(1));
  board.Place(me, LOCATION_DECK, Speedroid(3));
  board.Rig({4});
  board.Activate(dice).Choose({fodder}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
  EXPECT_EQ(Duel::GetLP(me), 8000 - 2000);
}

// If only one of the two Pendulum Zone cards is destroyed, nothing is summoned.
TEST(Speedroid, TheBreakerSummonsOnlyWhenBothAreDestroyed) {
  Board board;
  Card breaker = board.Place(me, LOCATION_PZONE, kBreaker, {.sequence = 0});
  Card partner =
      board.Place(me, LOCATION_PZONE,
                  {.type = TYPE_PENDULUM | TYPE_EFFECT, .attribute = ATTRIBUTE_WIND, .level = 2},
                  {.sequence = 1});
  board.Affect(partner, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  Card dragon = board.Place(me, LOCATION_EXTRA, kDragon);
  board.Activate(breaker).Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
}

// Past the opponent's Battle Phase it can no longer be used that turn.
TEST(Speedroid, TheNegatorIsSpentOnceTheBattlePhaseIsOver) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(negator));
}

// Synchro Summoned by an effect that goes on after the summon, it still searches.
TEST(Speedroid, TheSeekerSearchesAfterASummonAmidAnEffect) {
  Board board;
  Card seeker = board.Place(me, LOCATION_EXTRA, kSeeker);
  Card spell = board.Place(me, LOCATION_DECK, kFetcher);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(seeker, after, {.type = SUMMON_TYPE_SYNCHRO}).Trigger(seeker, 0).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

// All the materials or none: one that left the Graveyard before the revival resolved stops it.
// A material banished while the revival waits, or banished and returned to the Graveyard, which
// makes it a material no more: none of them comes back.
TEST(Speedroid, TheSeekerRevivesAllItsMaterialsOrNone) {
  for (bool returned : {false, true}) {
    SCOPED_TRACE(returned ? "banished and returned" : "banished");
    SeekerDuel duel(Speedroid(4));
    duel.board.SpecialSummon(duel.seeker)
        .Choose({duel.tuner, duel.other})
        .Trigger(duel.seeker, 1)
        .Meanwhile([other = duel.other, returned] {
          Duel::Remove(other, POS_FACEUP, REASON_EFFECT);
          if (returned) Duel::SendtoGrave(other, REASON_EFFECT | REASON_RETURN);
        })
        .Resolve();
    EXPECT_TRUE(duel.tuner.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(duel.other.IsLocation(LOCATION_GRAVE), returned);
  }
}

// Before the revival resolves, the seeker is banished and then returned to the Graveyard, which
// makes it forget its materials: those that its summon had still come back.
TEST(Speedroid, TheSeekerThatMovedOnStillRevivesItsMaterials) {
  SeekerDuel duel(Speedroid(4));
  duel.board.SpecialSummon(duel.seeker)
      .Choose({duel.tuner, duel.other})
      .Trigger(duel.seeker, 1)
      .Meanwhile([seeker = duel.seeker] {
        Duel::Remove(seeker, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(seeker, REASON_EFFECT | REASON_RETURN);
      })
      .Decline(duel.tuner)
      .Resolve();
  ASSERT_TRUE(duel.seeker.IsLocation(LOCATION_GRAVE) && duel.seeker.GetMaterialCount() == 0);
  EXPECT_TRUE(duel.tuner.IsLocation(LOCATION_MZONE) && duel.other.IsLocation(LOCATION_MZONE));
}

// Under rules where its own trigger follows it, banished and Synchro Summoned again with other
// materials before its revival's window: the revival is of the first summon, and brings back its
// two materials alone, whether or not the second summon's materials would let a revival of its own.
TEST(Speedroid, TheSeekerSummonedAgainBeforeItsWindowRevivesItsFirstMaterials) {
  for (const Plain& again : {Plain{}, Speedroid(3)}) {
    SCOPED_TRACE(again.setcodes.empty() ? "others" : "speedroids");
    SeekerDuel duel(Speedroid(4), {.mode = DUEL_MODE_MR4});
    Card resummoner = duel.board.Place(me, LOCATION_MZONE, Plain{});
    Card first = duel.board.Place(me, LOCATION_MZONE, again);
    Card second = duel.board.Place(me, LOCATION_MZONE, again);
    Card seeker = duel.seeker;
    ForcedTrigger(resummoner, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
        .SetCountLimit(1)
        .SetCondition([seeker](const Call& call) { return call.eg.IsContains(seeker); })
        .SetCost([=](const Call& call) {
          if (call.IsProbe()) return true;
          Duel::Remove(seeker, POS_FACEUP, REASON_EFFECT | REASON_COST);
          Group materials = Group(first) + second;
          seeker.SetMaterial(materials);
          Duel::SendtoGrave(materials, REASON_EFFECT | REASON_MATERIAL | REASON_SYNCHRO);
          Duel::SpecialSummon(seeker, me, {.type = SUMMON_TYPE_SYNCHRO, .ignore_conditions = true});
          return true;
        })
        .SetOperation([](const Call&) {})
        .Register();
    duel.board.SpecialSummon(seeker)
        .Choose({duel.tuner, duel.other})
        .Forced(resummoner)
        .Trigger(seeker, 1)
        .Resolve();
    ASSERT_TRUE(seeker.IsLocation(LOCATION_MZONE) && seeker.IsSynchroSummoned());
    EXPECT_TRUE(duel.tuner.IsLocation(LOCATION_MZONE) && duel.other.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  }
}

// What the caller, the breaker and the dice summon is chosen at resolution and declared for no
// player: here they are the opponent's.
TEST(Speedroid, WhatIsSummonedAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_HAND, Speedroid(4));
    board.Summon(caller)
        .Trigger(caller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card breaker = board.Place(opponent, LOCATION_PZONE, kBreaker, {.sequence = 0});
    board.Place(opponent, LOCATION_PZONE,
                {.type = TYPE_PENDULUM | TYPE_EFFECT, .attribute = ATTRIBUTE_WIND, .level = 2},
                {.sequence = 1});
    board.Place(opponent, LOCATION_EXTRA, kDragon);
    board.Activate(breaker)
        .Inspect(
            [] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card dice = board.Place(opponent, LOCATION_HAND, kDice);
  Card fodder = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Place(opponent, LOCATION_DECK, Speedroid(4));
  board.Rig({5});
  board.Activate(dice)
      .Choose({fodder})
      .Inspect([] {
        std::optional<OperationInfo> info =
            Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                  std::tuple(2, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
      })
      .Resolve();
}

// The sharer's summon from the Extra Deck, the breaker's and the caller's sends from the Deck and
// the seeker's search are declared as 1 card from there, for no player.
TEST(Speedroid, WhatIsChosenAtResolutionIsDeclaredAsOneCardFromThere) {
  auto one = [](Category category, Location places) {
    return [=] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, places); };
  };
  {
    Board board;
    Card sharer = board.Place(me, LOCATION_PZONE, kSharer);
    Card up = board.Place(me, LOCATION_EXTRA, kScaler, {.position = POS_FACEUP});
    board.Destroy(opponent, sharer)
        .Trigger(sharer)
        .Inspect(one(CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA))
        .Choose({up})
        .Resolve();
    EXPECT_TRUE(up.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    for (Race race : {RACE_MACHINE, RACE_DRAGON}) {
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_SYNCHRO | TYPE_EFFECT,
                   .attribute = ATTRIBUTE_WIND,
                   .race = race,
                   .level = 7});
    }
    Card trap = board.Place(me, LOCATION_DECK, kBlast);
    board.Destroy(opponent, breaker)
        .Trigger(breaker)
        .Inspect(one(CATEGORY_TOGRAVE, LOCATION_DECK))
        .Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
    Card wind = board.Place(me, LOCATION_DECK, kWind);
    board.Activate(caller).Inspect(one(CATEGORY_TOGRAVE, LOCATION_DECK)).Resolve();
    EXPECT_TRUE(wind.IsLocation(LOCATION_GRAVE));
  }
  SeekerDuel duel(Plain{.attribute = ATTRIBUTE_WIND});
  duel.board.SpecialSummon(duel.seeker)
      .Choose({duel.tuner, duel.other})
      .Trigger(duel.seeker, 0)
      .Inspect(one(CATEGORY_TOHAND, LOCATION_DECK))
      .Resolve();
  EXPECT_TRUE(duel.spell.IsLocation(LOCATION_HAND));
}

// The sharer's return, the winder's recovery and the scaler's revival declare their target.
TEST(Speedroid, TheTargetedReturnRecoveryAndRevivalDeclareTheirTarget) {
  {
    Board board;
    Card sharer = board.Place(me, LOCATION_PZONE, kSharer);
    Card synchro = board.Place(me, LOCATION_REMOVED, kRiser, {.position = POS_FACEUP});
    board.Activate(sharer)
        .Choose({synchro})
        .Inspect([=] { ExpectDeclared(1, CATEGORY_TODECK, synchro, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  }
  {
    Board board;
    Card winder = board.Place(me, LOCATION_PZONE, kWinder);
    Card discarded = board.Place(me, LOCATION_HAND, kWind);
    Card banished = board.Place(me, LOCATION_REMOVED, kWind, {.position = POS_FACEUP});
    board.Activate(winder)
        .Choose({discarded})
        .Choose({banished})
        .Inspect([=] { ExpectDeclared(1, CATEGORY_TOHAND, banished, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card scaler = board.Place(me, LOCATION_HAND, kScaler);
  Card tribute = board.Place(me, LOCATION_MZONE, Plain{});
  Card low = board.Place(me, LOCATION_GRAVE, Speedroid(4));
  board.Summon(scaler)
      .Choose({tribute})
      .Trigger(scaler)
      .Choose({low})
      .Inspect([=] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, low, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));
}

}  // namespace
