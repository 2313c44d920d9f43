/*
 * Plays out small scripted duels for a family of monsters, Spells and Traps and checks where cards
 * end up, their ATK and DEF, and both players' Life Points. A test places cards on a fresh Board,
 * starts one action, and chains onto the resulting Play the answers in the order the duel asks for
 * them, with Resolve carrying the script to its end. Steps given to Meanwhile change the duel
 * between an activation and its resolution, which is how the tests tell a condition checked when
 * activating from one checked again when resolving. The sums rest on 8000 starting Life Points and
 * on plain monsters having 1000 ATK and 1000 DEF unless a test says otherwise. Where a loop runs
 * several cases, each case builds its own Board, so no once-per-turn use carries over from one to
 * the next.
 */
#include "board.h"

namespace {

constexpr Passcode kShade = 15771991, kBulwark = 16430187, kSquire = 23535429;
constexpr Passcode kSunSpell = 11587414;  // a Spell that lists the sun god

// Only the first case meets both conditions, damage to the Shade's own player and damage by an
// effect. The other two each break one of them: the opponent is damaged, or the damage is dealt as
// a cost.
TEST(Guardian, TheShadeComesFromTheHandAfterItsPlayerTakesDamage) {
  struct Case {
    Player damaged;
    Reason reason;
    bool offered;
  };
  // The first element spells out its type and the others are bare braces. A list made only of bare
  // braces would give the compiler nothing to deduce the element type from.
  for (Case c : {Case{me, REASON_EFFECT, true},
                 {opponent, REASON_EFFECT, false},
                 {me, REASON_COST, false}}) {
    Board board;
    Card shade = board.Place(me, LOCATION_HAND, kShade);
    Reason reason = c.reason;
    Player damaged = c.damaged;
    Play play = board.Do(opponent, [=](const Call&) { Duel::Damage(damaged, 500, reason); });
    if (c.offered) {
      play.Trigger(shade).Resolve();
      EXPECT_TRUE(shade.IsLocation(LOCATION_MZONE));
    } else {
      play.NeverOffering(shade).Resolve();
    }
  }
}

// Damage amid an effect that goes on to a new moment still calls it out once the effect is over.
TEST(Guardian, TheShadeAnswersDamageAmidAnEffect) {
  Board board;
  Card shade = board.Place(me, LOCATION_HAND, kShade);
  Card after = board.Place(opponent, LOCATION_MZONE);
  board
      .Do(opponent,
          [after](const Call&) {
            Duel::Damage(me, 500, REASON_EFFECT);
            // What follows the break counts as a later moment, so when the effect ends the damage
            // is no longer the last thing that happened. A trigger that must answer the latest
            // event would miss its chance here, and the test shows that the Shade does not.
            Duel::BreakEffect();
            Duel::SendtoGrave(after, REASON_EFFECT);
          })
      .Trigger(shade)
      .Resolve();
  EXPECT_TRUE(shade.IsLocation(LOCATION_MZONE));
}

// The limit is shared by name and not kept for each copy. The second Shade has used nothing itself
// and its player is damaged again in the same turn, yet it is not offered.
TEST(Guardian, TheShadeComesOutOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kShade);
  Card second = board.Place(me, LOCATION_HAND, kShade);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
      .Trigger(first)
      .Resolve();
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

// The summon is optional: the offer is made, refused, and the card stays where it was.
TEST(Guardian, TheShadeDeclinedStaysInTheHand) {
  Board board;
  Card shade = board.Place(me, LOCATION_HAND, kShade);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); })
      .Decline(shade)
      .Resolve();
  EXPECT_TRUE(shade.IsLocation(LOCATION_HAND));
}

TEST(Guardian, TheShadeGainsTheAttackersAtkForThatCalculationOnly) {
  Board board({.turn_player = opponent});
  Card shade = board.Place(me, LOCATION_MZONE, kShade, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // The 300 is added after the gain was activated and before it resolves, so this also tests when
  // the ATK is read. Read at resolution it is 2800 and the Shade defends with 4800; read at
  // activation it would be 2500, giving 4500 and only 1700 damage to the opponent.
  board.Attack(attacker, shade)
      .Trigger(shade)
      .Meanwhile(
          [&] { SingleEffect(attacker, EFFECT_UPDATE_ATTACK).SetValue(300).RegisterOn(attacker); })
      .Resolve();
  // 2000 + 2800 against 2800: no damage, the Shade stays; the gain is gone afterwards
  EXPECT_TRUE(shade.IsLocation(LOCATION_MZONE));
  // The attacker's player takes the difference when the DEF is higher: 4800 - 2800 = 2000.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2000);
  // The gain lasts for that damage calculation only, so the plain 2000 is back by the time the
  // script has resolved.
  EXPECT_EQ(shade.GetDefense(), 2000);
}

// Turned face-down before its gain resolves, it gains nothing.
TEST(Guardian, TheFacedownShadeGainsNothing) {
  Board board({.turn_player = opponent});
  Card shade = board.Place(me, LOCATION_MZONE, kShade, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // Without the gain 2500 ATK beats 2000 DEF, so the Shade is destroyed. Nobody loses Life Points,
  // as it was in Defense Position and the attack was the stronger side.
  board.Attack(attacker, shade)
      .Trigger(shade)
      .Meanwhile([&] { Duel::ChangePosition(shade, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(shade.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// The attacker sent back to the hand while the gain waits has left the battle: the battle's records
// still name it, but the Shade has no battle target any more and gains nothing from it.
TEST(Guardian, TheShadeGainsNothingFromAnAttackerThatLeftTheBattle) {
  Board board({.turn_player = opponent});
  Card shade = board.Place(me, LOCATION_MZONE, kShade, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // Its DEF as its link has just resolved, before the Damage Step ends.
  int defense = 0;
  // The gain has ended once the script is over, so a watcher reads the DEF at the moment the chain
  // link has been solved. It writes through a reference to the local, which must stay alive until
  // Resolve returns. The starting 0 matches no expected value, so a watcher that never ran fails
  // the test.
  DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
      .SetOperation([&defense, shade](const Call&) { defense = shade.GetDefense(); })
      .RegisterFor(opponent);
  board.Attack(attacker, shade)
      .Trigger(shade)
      .Meanwhile([&] { Duel::SendtoHand(attacker, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND));
  EXPECT_EQ(defense, 2000);
}

// While the gain waits: the attacker turned face-down and back is still its battle target and
// feeds it; banished and put back, it is a new card out of the battle and feeds nothing. The Shade
// turned face-down and back is still the Shade and gains.
TEST(Guardian, TheShadeGainsOnlyFromTheAttackerStillInItsBattle) {
  // shade_moves tells which of the two cards is disturbed while the gain waits, the Shade or else
  // the attacker. The DEF expected afterwards is 2000 + 2500 = 4500 with the gain and 2000 without
  // it.
  struct Case {
    bool shade_moves;
    Disturbance way;
    int defense;
  };
  // The third member is bound as expected because the name defense is needed below for the local
  // that the watcher fills.
  for (auto [shade_moves, way, expected] : {Case{false, Disturbance::kTurnedAndBack, 4500},
                                            {false, Disturbance::kPutBack, 2000},
                                            {true, Disturbance::kTurnedAndBack, 4500}}) {
    // Every case fails on the same line, so the trace adds which card was moved and how.
    SCOPED_TRACE(testing::Message() << shade_moves << " " << int(way));
    Board board({.turn_player = opponent});
    Card shade = board.Place(me, LOCATION_MZONE, kShade, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    int defense = 0;
    DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
        .SetOperation([&defense, shade](const Call&) { defense = shade.GetDefense(); })
        .RegisterFor(opponent);
    board.Attack(attacker, shade)
        .Trigger(shade)
        .Meanwhile([&] { Undergo(shade_moves ? shade : attacker, way); })
        .Resolve();
    EXPECT_EQ(defense, expected);
  }
}

// Declining does not spend the turn's use: the gain is refused in the first battle, still offered
// in the second, and withheld only in the third, after it has really been used. A new attacker is
// used for every battle, since a monster normally attacks once per turn.
TEST(Guardian, TheShadesGainIsOncePerTurnAndMayBeDeclined) {
  Board board({.turn_player = opponent});
  Card shade = board.Place(me, LOCATION_MZONE, kShade, {.position = POS_FACEUP_DEFENSE});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(first, shade).Decline(shade).Resolve();
  board.Attack(second, shade).Trigger(shade).Resolve();
  // In the first battle 2000 DEF against 500 ATK costs the opponent 1500. In the second the Shade
  // gains 500, and 2500 against 500 costs 2000, leaving 4500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500 - 2000);  // 2000 DEF, then 2500
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(third, shade).NeverOffering(shade).Resolve();
}

// The place the Shade is sent from decides whether it searches: the hand and the field count, the
// Deck does not. A Spell that does not list the sun god lies in the Deck beside the one that does,
// so a search that took just any Spell could bring the wrong card.
TEST(Guardian, TheShadeSearchesASunGodSpellOrTrapWhenSentFromHandOrField) {
  struct Case {
    Location from;
    bool offered;
  };
  for (Case c : {Case{LOCATION_HAND, true}, {LOCATION_MZONE, true}, {LOCATION_DECK, false}}) {
    Board board;
    Card shade = board.Place(me, c.from, kShade);
    Card spell = board.Place(me, LOCATION_DECK, kSunSpell);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});  // lists nothing
    Play play = board.SendToGrave(me, shade);
    if (c.offered) {
      play.Trigger(shade, 1).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
    } else {
      play.NeverOffering(shade).Resolve();
    }
  }
}

// With nothing in the Deck that fits, the effect is not even offered, rather than being activated
// and finding nothing.
TEST(Guardian, TheShadeFindsNothingThatListsNoSunGod) {
  Board board;
  Card shade = board.Place(me, LOCATION_HAND, kShade);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.SendToGrave(me, shade).NeverOffering(shade).Resolve();
}

// The Trap may raise either player's monster, hence the loop over owners. The face-down monster is
// there as a card that must not count as a choice. The gain is 700, from 1000 to 1700, and is gone
// after the turn ends.
TEST(Guardian, TheBulwarkRaisesAnyFaceupMonstersDefUntilTheEndOfTurn) {
  for (Player owner : BOTH_PLAYERS) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kBulwark);
    Card monster = board.Place(owner, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    board.Activate(trap).Choose(monster).Resolve();
    EXPECT_EQ(monster.GetDefense(), 1700);
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetDefense(), 1000);
  }
}

// The watcher answers an effect that targets, and its answer shows as 100 Life Points for its
// player, 8000 to 8100. This proves that the monster is picked as a target on activation and not
// merely chosen on resolution.
TEST(Guardian, TheBulwarkTargets) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBulwark);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(trap).Choose(monster).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
  EXPECT_EQ(monster.GetDefense(), 1700);
}

TEST(Guardian, TheBulwarkChecksItsTargetAtResolution) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBulwark);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(trap)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again so that its DEF can be compared as usual. A gain given to it while it was
  // face-down would show here as 1700.
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  EXPECT_EQ(monster.GetDefense(), 1000);
}

// The monster's 1000 DEF would lose to 1500 ATK. Raised in time it defends with 1700, stays on the
// field, and the attacker's player takes 1700 - 1500 = 200.
TEST(Guardian, TheBulwarkIsUsedInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kBulwark);
  Card mine = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 1500}), mine)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, trap)
      .Choose(mine)
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 200);
}

// The Squire goes from the hand to the Graveyard to give the defender 1500 DEF, so 1000 becomes
// 2500 and holds against 2000 with 500 to spare. A face-down defender is helped just the same.
TEST(Guardian, TheSquireHelpsAnAttackedDefenderFaceupOrFacedown) {
  for (Position position : {POS_FACEUP_DEFENSE, POS_FACEDOWN_DEFENSE}) {
    Board board({.turn_player = opponent});
    Card squire = board.Place(me, LOCATION_HAND, kSquire);
    Card mine = board.Place(me, LOCATION_MZONE, {}, {.position = position});
    board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2000}), mine)
        .RespondWhen([] { return Duel::IsDamageStep(); }, squire)
        .Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(squire.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500);
    // Unlike the Shade's gain, this one outlasts the battle, so it can be read after the script
    // has resolved without a watcher.
    EXPECT_EQ(mine.GetDefense(), 2500);
  }
}

// The attacked defender moved on while the gain waits: turned face-down and back, or taken, it is
// still the attack target in the battle and gains the 1500 where it stands; banished and put back,
// it is a new card out of the battle, and gains nothing.
TEST(Guardian, TheSquireHelpsOnlyTheDefenderStillInTheBattle) {
  // Only the first pair names its type, which the other entries then take. The expected values are
  // 1000 + 1500 for a defender still in the battle and the bare 1000 for one that left it.
  for (auto [way, defense] : {std::pair(Disturbance::kTurnedAndBack, 2500),
                              {Disturbance::kTaken, 2500},
                              {Disturbance::kPutBack, 1000}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card squire = board.Place(me, LOCATION_HAND, kSquire);
    Card mine = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
    // With 0 ATK the attacker cannot destroy even an unaided defender with 1000 DEF, so the
    // monster is still on the field to have its DEF read in all three cases.
    board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 0}), mine)
        .RespondWhen([] { return Duel::IsDamageStep(); }, squire)
        .Meanwhile([&] { Undergo(mine, way); })
        .Resolve();
    EXPECT_TRUE(squire.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(mine.GetDefense(), defense);
  }
}

// On my turn my monster is the attacker, and on the opponent's turn it is attacked while in Attack
// Position. Both times it is in a battle, but it is not an attacked defender, so the Squire is not
// offered.
TEST(Guardian, TheSquireIsNotForAnAttackerOrAnAttackPositionMonster) {
  for (Player turn : BOTH_PLAYERS) {
    Board board({.turn_player = turn});
    Card squire = board.Place(me, LOCATION_HAND, kSquire);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(turn == me ? mine : theirs, turn == me ? theirs : mine)
        .NeverOffering(squire)
        .Resolve();
  }
}

// Sending the Squire to the Graveyard is the price of activating, so it is not undone when the
// defender returns to the hand before the resolution. The gain does not follow the monster there,
// and its DEF stays 1000.
TEST(Guardian, TheSquiresCostStaysPaidWhenTheDefenderIsGone) {
  Board board({.turn_player = opponent});
  Card squire = board.Place(me, LOCATION_HAND, kSquire);
  Card mine = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2000}), mine)
      .RespondWhen([] { return Duel::IsDamageStep(); }, squire)
      .Meanwhile([&] { Duel::SendtoHand(mine, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(squire.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(mine.GetDefense(), 1000);
}

}  // namespace

namespace {

constexpr Passcode kGate = 25833572;

// Keeps the handles of the three placed monsters by name, so a test can both tribute them and
// check afterwards where they went.
struct Lords {
  Card sanga, kazejin, suijin;
};

// Puts one of each lord on my side and returns the handles. The entries of a braced list are
// evaluated from left to right, so the cards are always placed in the order of the members.
Lords PlaceLords(Board& board) {
  return {board.Place(me, LOCATION_MZONE, CARD_SANGA_OF_THE_THUNDER),
          board.Place(me, LOCATION_MZONE, CARD_KAZEJIN),
          board.Place(me, LOCATION_MZONE, CARD_SUIJIN)};
}

TEST(Guardian, TheGateTributesOneOfEachLordEvenFromFullZones) {
  Board board;
  Card gate = board.Place(me, LOCATION_HAND, kGate);
  Lords lords = PlaceLords(board);
  // Three lords and two more monsters take all five zones, so the Gate has room only because its
  // own tributes leave first. A check for a free zone made before counting the tributes would
  // refuse it.
  board.Fill(me, LOCATION_MZONE, 2);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's zones count
  board.SpecialSummon(gate).Choose({lords.sanga, lords.kazejin, lords.suijin}).Resolve();
  EXPECT_TRUE(gate.IsLocation(LOCATION_MZONE));
  for (Card lord : {lords.sanga, lords.kazejin, lords.suijin}) {
    EXPECT_TRUE(lord.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Guardian, TheGateNeedsADifferentMonsterForEachName) {
  Board board;
  Card gate = board.Place(me, LOCATION_HAND, kGate);
  Card sanga = board.Place(me, LOCATION_MZONE, CARD_SANGA_OF_THE_THUNDER);
  Card copy = board.Place(me, LOCATION_MZONE, CARD_SANGA_OF_THE_THUNDER);
  Card kazejin = board.Place(me, LOCATION_MZONE, CARD_KAZEJIN);
  // There are three monsters here but only two names among them, since the second copy cannot
  // stand in for the missing water lord.
  EXPECT_FALSE(board.CanSpecialSummon(gate));
  // one that is both the thunder and the water lord still covers only one of them
  Duel::SendtoGrave(copy, REASON_EFFECT);
  // This adds a name and leaves the first one in place, so two monsters now carry all three names.
  // The Gate still refuses, because it matches one monster to each name; the real water lord
  // placed next makes up the third.
  SingleEffect(sanga, EFFECT_ADD_CODE).SetValue(CARD_SUIJIN).RegisterOn(sanga);
  EXPECT_FALSE(board.CanSpecialSummon(gate));
  Card suijin = board.Place(me, LOCATION_MZONE, CARD_SUIJIN);
  EXPECT_TRUE(board.CanSpecialSummon(gate));
  board.SpecialSummon(gate).Choose({sanga, kazejin, suijin}).Resolve();
  EXPECT_TRUE(gate.IsLocation(LOCATION_MZONE));
}

TEST(Guardian, TheGateTakesNoOpponentsLordsAndMayBeCancelled) {
  Board board;
  Card gate = board.Place(me, LOCATION_HAND, kGate);
  board.Place(me, LOCATION_MZONE, CARD_SANGA_OF_THE_THUNDER);
  board.Place(me, LOCATION_MZONE, CARD_KAZEJIN);
  Card theirs = board.Place(opponent, LOCATION_MZONE, CARD_SUIJIN);
  EXPECT_FALSE(board.CanSpecialSummon(gate));
  Duel::GetControl(theirs, me);
  EXPECT_TRUE(board.CanSpecialSummon(gate));
  // Backing out of the tribute choice calls off the whole summon, so the Gate stays in the hand
  // and all three lords remain on the field.
  board.SpecialSummon(gate).ChooseNothing().Resolve();
  EXPECT_TRUE(gate.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
}

}  // namespace

namespace {

constexpr Passcode kColossus = 26746975, kDarkElement = 53194323;

TEST(Guardian, TheColossusShufflesLordsFromHandGraveyardAndFaceupBanishment) {
  Board board;
  Card colossus = board.Place(me, LOCATION_GRAVE, kColossus);
  Card sanga = board.Place(me, LOCATION_HAND, CARD_SANGA_OF_THE_THUNDER);
  Card kazejin = board.Place(me, LOCATION_GRAVE, CARD_KAZEJIN);
  // Both of these water lords are face-down, one banished and one on the field, and neither may be
  // counted. The summon becomes possible only with the face-up banished one placed further down.
  board.Place(me, LOCATION_REMOVED, CARD_SUIJIN, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_MZONE, CARD_SUIJIN, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(colossus));
  Card suijin = board.Place(me, LOCATION_REMOVED, CARD_SUIJIN);
  board.SpecialSummon(colossus).Choose({sanga, kazejin, suijin}).Resolve();
  EXPECT_TRUE(colossus.IsLocation(LOCATION_MZONE));
  // The lords are returned to the Deck and not sent to the Graveyard, whichever of the three
  // places they came from.
  for (Card lord : {sanga, kazejin, suijin}) EXPECT_TRUE(lord.IsLocation(LOCATION_DECK));
}

// Its player still takes the battle damage although the monster survives: 5000 against its 3700
// ATK leaves 1300 to lose.
TEST(Guardian, TheColossusIsNotDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card colossus = board.Place(me, LOCATION_MZONE, kColossus);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 5000}), colossus).Resolve();
  EXPECT_TRUE(colossus.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1300);
}

// The three chosen cards only need to show all three names between them. One card has the thunder
// and the water name and the other two both have the wind name, so no pairing of one card to each
// name exists, which is what the Gate would ask for; the Colossus accepts them.
TEST(Guardian, TheColossusCountsADoubleNamedLordForBoth) {
  Board board;
  Card colossus = board.Place(me, LOCATION_HAND, kColossus);
  Card sanga = board.Place(me, LOCATION_MZONE, CARD_SANGA_OF_THE_THUNDER);
  SingleEffect(sanga, EFFECT_ADD_CODE).SetValue(CARD_SUIJIN).RegisterOn(sanga);
  Card kazejin = board.Place(me, LOCATION_MZONE, CARD_KAZEJIN);
  Card other = board.Place(me, LOCATION_HAND, CARD_KAZEJIN);
  board.SpecialSummon(colossus).Choose({sanga, kazejin, other}).Resolve();
  EXPECT_TRUE(colossus.IsLocation(LOCATION_MZONE));
}

// The first case destroys a Colossus summoned by some other monster. The rest have the element
// summon it and show the limits of its shield: an opponent's Spell or monster effect fails, while
// its own player's Spell or an opponent's Trap still destroys it.
TEST(Guardian, TheColossusIsShieldedOnlyAfterTheElementSummonsIt) {
  struct Case {
    bool by_element;
    Player by;
    CardType type;
    bool destroyed;
  };
  for (Case c : {Case{false, opponent, TYPE_SPELL, true},
                 {true, opponent, TYPE_SPELL, false},
                 {true, opponent, TYPE_MONSTER, false},
                 {true, me, TYPE_SPELL, true},
                 {true, opponent, TYPE_TRAP, true}}) {
    Board board;
    Card colossus = board.Place(me, LOCATION_GRAVE, kColossus);
    Card element = board.Place(me, LOCATION_MZONE, c.by_element ? kDarkElement : Passcode(0));
    if (!c.by_element) element = board.Place(me, LOCATION_MZONE);
    // The same summoning effect is put on whichever monster was placed, so the cases differ in the
    // summoner's identity and not in how the summon is carried out.
    Ignition(element, LOCATION_MZONE)
        .SetOperation([](const Call& call) {
          Group g = Duel::GetMatchingGroup(
              Own(call.tp, LOCATION_GRAVE).Where([](Card mc) { return mc.IsCode(kColossus); }));
          // Both checks are waived because the Colossus was placed straight into the Graveyard and
          // has not been summoned in its own way before.
          Duel::SpecialSummon(g, call.tp, {.ignore_conditions = true, .ignore_revive_limit = true});
        })
        .Register();
    board.Activate(element).Resolve();
    ASSERT_TRUE(colossus.IsLocation(LOCATION_MZONE));
    // The mark of having come out by the element is a flag on the Colossus under its own passcode.
    // Checking it here tells a mark that was never set from a shield that fails to work.
    EXPECT_EQ(colossus.HasFlagEffect(kColossus), c.by_element);
    board
        .Do(
            c.by, [colossus](const Call&) { Duel::Destroy(colossus, REASON_EFFECT); }, c.type)
        .Resolve();
    EXPECT_EQ(colossus.IsLocation(LOCATION_GRAVE), c.destroyed);
  }
}

}  // namespace

namespace {

constexpr Passcode kKeeper = 11496832;
// The Keeper looks for two things together, the Guardian set code and the type of a monster with
// its own way of being summoned. Tests leave out one or the other to make cards that must be
// passed over.
const Plain kGuardian = {.type = TYPE_EFFECT | TYPE_SPSUMMON, .setcodes = {SET_GUARDIAN}};

// Beside the one fitting monster stand a Guardian without the special type, a monster with the
// type but not the set code, and a fitting one on the opponent's side. None of them may be a
// target.
TEST(Guardian, TheKeeperGivesAnUnsummonableGuardianASecondAttackOncePerTurn) {
  Board board;
  Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_GUARDIAN}});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SPSUMMON});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kGuardian, {.position = POS_FACEUP_DEFENSE});
  board.Activate(keeper).Resolve();  // the only target
  EXPECT_TRUE(guardian.IsHasEffect(EFFECT_EXTRA_ATTACK));
  // The defender has 1000 DEF against 1000 ATK, so neither monster is destroyed. The Guardian
  // therefore survives its first attack and can be asked about a second.
  board.Attack(guardian, theirs).Resolve();
  EXPECT_TRUE(board.CanAttack(guardian));
  EXPECT_FALSE(board.CanActivate(keeper));
}

// Turned face-down before the resolution, the Guardian is given nothing, and turning it up again
// does not bring the extra attack back.
TEST(Guardian, TheKeeperGivesNothingToAGuardianTurnedFaceDown) {
  Board board;
  Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  board.Activate(keeper)
      .Meanwhile([&] { Duel::ChangePosition(guardian, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, guardian, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(guardian.IsHasEffect(EFFECT_EXTRA_ATTACK));
}

// A monster that already has an extra attack is no target, and as it is the only Guardian here,
// the effect cannot be activated at all.
TEST(Guardian, TheKeeperSkipsAGuardianThatAlreadyAttacksTwice) {
  Board board;
  Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  SingleEffect(guardian, EFFECT_EXTRA_ATTACK).SetValue(1).RegisterOn(guardian);
  EXPECT_FALSE(board.CanActivate(keeper));
}

// The Keeper banishes itself from the Graveyard and then offers two results: option 0 returns the
// Colossus, and option 1 leaves it there and returns a card it mentions, here the wind lord. The
// Guardian without the special type cannot be picked, so the Colossus is the only one that fits.
TEST(Guardian, TheKeeperReturnsAGuardianOrACardItMentions) {
  for (int option : {0, 1}) {
    Board board;
    Card keeper = board.Place(me, LOCATION_GRAVE, kKeeper);
    Card colossus = board.Place(me, LOCATION_GRAVE, kColossus);
    Card kazejin = board.Place(me, LOCATION_GRAVE, CARD_KAZEJIN);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_GUARDIAN}});
    Play play = board.Activate(keeper, 1);
    (option == 1 ? play.Option(option).Choose(kazejin) : play.Option(option)).Resolve();
    EXPECT_TRUE(keeper.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(colossus.IsLocation(LOCATION_HAND), option == 0);
    EXPECT_EQ(kazejin.IsLocation(LOCATION_HAND), option == 1);
  }
}

// Its Graveyard effect is once per turn by name: a second copy is refused while the first has
// left it all it needs.
TEST(Guardian, TheKeeperRecoversOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kKeeper);
  Card second = board.Place(me, LOCATION_GRAVE, kKeeper);
  Card colossus = board.Place(me, LOCATION_GRAVE, kColossus);
  board.Place(me, LOCATION_GRAVE, kColossus);
  board.Activate(first, 1).Choose({colossus}).Option(0).Resolve();
  EXPECT_TRUE(colossus.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(second, 1));
}

// When the mentioned card is gone before the resolution, the Keeper does not fall back on
// returning the Colossus instead.
TEST(Guardian, TheKeeperFindsNoMentionedCardThatLeftMeanwhile) {
  Board board;
  Card keeper = board.Place(me, LOCATION_GRAVE, kKeeper);
  Card colossus = board.Place(me, LOCATION_GRAVE, kColossus);
  Card kazejin = board.Place(me, LOCATION_GRAVE, CARD_KAZEJIN);
  board.Activate(keeper, 1)
      .Option(1)
      .Meanwhile([&] { Duel::Remove(kazejin, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(colossus.IsLocation(LOCATION_GRAVE));
  // The use is spent although nothing was added. The Colossus is still in the Graveyard for a new
  // copy to pick, so it is not the lack of a card that refuses it.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kKeeper), 1));
}

}  // namespace

namespace {

constexpr Passcode kWarden = 18175965, kPartner = 34022290, kWardenEquip = 81954378;

TEST(Guardian, TheWardenAnswersItsPartnersDestructionAndTakesItsEquip) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card partner = board.Place(me, LOCATION_MZONE, kPartner);
  Card equip = board.Place(me, LOCATION_DECK, kWardenEquip);
  // the partner's own Equip Spell is not in this collection: it fits any monster here
  SingleEffect(equip, EFFECT_EQUIP_LIMIT).SetValue(1).RegisterOn(equip);
  // Two separate effects follow each other: the first brings the Warden out of the hand, and the
  // second, which arises from that summon, equips the card from the Deck. The second cannot be
  // offered unless the first has resolved.
  board.Destroy(opponent, Group::FromCards({partner})).Trigger(warden).Trigger(warden, 1).Resolve();
  EXPECT_TRUE(warden.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(equip.GetEquipTarget(), warden);
  // while it stands, its controller summons nothing
  Card other = board.Place(me, LOCATION_HAND);
  // The ban covers Normal and Special Summons but binds only the Warden's controller, so the
  // opponent may still Special Summon.
  EXPECT_FALSE(board.CanSummon(other));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent));
}

// Its partner destroyed amid an effect that goes on to a new moment, it still comes out.
TEST(Guardian, TheWardenAnswersADestructionAmidAnEffect) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card partner = board.Place(me, LOCATION_MZONE, kPartner);
  Card after = board.Place(opponent, LOCATION_MZONE);
  board.DestroyAmidEffect(opponent, partner, after).Trigger(warden).Resolve();
  EXPECT_TRUE(warden.IsLocation(LOCATION_MZONE));
}

// In the first case the partner is destroyed but belongs to the opponent. In the second it is mine
// but is sent to the Graveyard without being destroyed. Each case fails exactly one condition.
TEST(Guardian, TheWardenIgnoresAPartnerThatWasNotDestroyedOrNotItsPlayers) {
  for (int c : {0, 1}) {
    Board board;
    Card warden = board.Place(me, LOCATION_HAND, kWarden);
    Card partner = board.Place(c == 0 ? opponent : me, LOCATION_MZONE, kPartner);
    Play play =
        c == 0 ? board.Destroy(me, Group::FromCards({partner})) : board.SendToGrave(me, partner);
    play.NeverOffering(warden).Resolve();
    EXPECT_TRUE(warden.IsLocation(LOCATION_HAND));
  }
}

// It needs a free zone of its own player's: the opponent's room does not bring it out.
TEST(Guardian, TheWardenStaysInTheHandWithoutAFreeZone) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card partner = board.Place(me, LOCATION_MZONE, kPartner);
  // With the partner this makes five monsters, so destroying the partner opens the only free zone.
  board.Fill(me, LOCATION_MZONE, 4);
  Card filler = board.Place(me, LOCATION_HAND);
  board
      .Do(me,
          [&](const Call&) {
            Duel::Destroy(partner, REASON_EFFECT);
            // The filler takes the freed zone within the same effect, before any trigger can be
            // offered, so the field is full again when the Warden is considered.
            Duel::SpecialSummon(filler, me);
          })
      .NeverOffering(warden)
      .Resolve();
  // If the filler had not come out, there would be a free zone and the silence of the Warden would
  // have another cause, so the test stops here rather than passing by accident.
  ASSERT_TRUE(filler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(warden.IsLocation(LOCATION_HAND));
}

// It asks of the destroyed partner as it lies in the Graveyard: face-up there, and controlled by
// its owner, whoever controlled it on the field and however it stood there.
TEST(Guardian, TheWardenAnswersAPartnerByWhoControlsItInTheGraveyard) {
  struct Case {
    const char* board;
    Player owner;
    bool taken, set, offered;
  };
  for (Case c : {Case{"mine, taken by the opponent", me, true, false, true},
                 {"theirs, taken by me", opponent, true, false, false},
                 {"mine, Set", me, false, true, true}}) {
    SCOPED_TRACE(c.board);
    Board board;
    Card warden = board.Place(me, LOCATION_HAND, kWarden);
    Card partner = board.Place(c.owner, LOCATION_MZONE, kPartner,
                               {.position = c.set ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    if (c.taken) Duel::GetControl(partner, c.owner.Opponent());
    Play play = board.Destroy(opponent, Group::FromCards({partner}));
    (c.offered ? play.Trigger(warden) : play.NeverOffering(warden)).Resolve();
    EXPECT_EQ(warden.IsLocation(LOCATION_MZONE), c.offered);
  }
}

// Both cases end with the same destruction and both lose the discard. Only the Warden that came
// out by its own effect returns; the other pays and stays in the Graveyard.
TEST(Guardian, TheWardenReturnsByADiscardOnlyWhenProperlySummoned) {
  for (bool proper : {true, false}) {
    Board board;
    Card warden = board.Place(me, LOCATION_HAND, kWarden);
    Card partner = board.Place(me, LOCATION_MZONE, kPartner);
    Card discard = board.Place(me, LOCATION_HAND);
    if (proper) {
      board.Destroy(opponent, Group::FromCards({partner})).Trigger(warden).Resolve();
    } else {
      // Ignoring the conditions puts it on the field, but this does not count as its proper
      // summon, which is the difference under test.
      Duel::SpecialSummon(warden, me, {.ignore_conditions = true});
    }
    ASSERT_TRUE(warden.IsLocation(LOCATION_MZONE));
    board.Destroy(opponent, Group::FromCards({warden})).Resolve();
    EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(warden.IsLocation(LOCATION_MZONE), proper);
  }
}

// A Warden that left the hand before its summon resolves stays where it went.
TEST(Guardian, TheWardenThatLeftTheHandIsNotSummoned) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card partner = board.Place(me, LOCATION_MZONE, kPartner);
  board.Destroy(opponent, Group::FromCards({partner}))
      .Trigger(warden)
      .Meanwhile([&] { Duel::SendtoDeck(warden, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(warden.IsLocation(LOCATION_DECK));
}

// Sent from the hand it was never on the field, so it asks for no discard and the other card stays
// in the hand. It cannot be brought back by a Special Summon from the Graveyard either.
TEST(Guardian, TheWardenDoesNotReturnFromTheHand) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card other = board.Place(me, LOCATION_HAND);
  board.SendToGrave(me, warden).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(warden.IsCanBeSpecialSummoned(Effect(), me));
}

}  // namespace

namespace {

constexpr Passcode kCrest = 1118137;

// Every counter is worth 500 ATK and DEF. A direct attack counts as a battle: one counter gives
// 1500. On the next turn the 1200 attacker loses to that 1500, so the monster keeps its Crest,
// gets the second counter and reaches 2000.
TEST(Guardian, TheCrestCountsEachBattleOfItsMonsterOnEitherTurn) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE);
  Card crest = board.Place(me, LOCATION_HAND, kCrest);
  board.Activate(crest).Resolve();
  ASSERT_EQ(crest.GetEquipTarget(), mine);
  board.Attack(mine).Resolve();
  EXPECT_EQ(crest.GetCounter(COUNTER_SPELL), 1);
  EXPECT_EQ(mine.GetAttack(), 1500);
  board.EndTurn().Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(theirs, mine).Resolve();
  EXPECT_EQ(crest.GetCounter(COUNTER_SPELL), 2);
  EXPECT_EQ(mine.GetAttack(), 2000);
  EXPECT_EQ(mine.GetDefense(), 2000);
}

TEST(Guardian, TheCrestSpendsACounterFromItsSideInsteadOfTheMonster) {
  // on_crest and elsewhere are the Spell Counters on the Crest and on another card of the same
  // side. The cases pay from the Crest, pay from the other card, refuse to pay, and have nothing
  // to pay with; with no counter at all the question is not asked.
  struct Case {
    int on_crest, elsewhere;
    bool offered, accept;
  };
  for (Case c :
       {Case{2, 0, true, true}, {0, 1, true, true}, {1, 0, true, false}, {0, 0, false, false}}) {
    Board board;
    Card mine = board.Place(me, LOCATION_MZONE);
    Card crest = board.Place(me, LOCATION_HAND, kCrest);
    board.Activate(crest).Resolve();
    Card holder = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    // A card takes counters only of a kind it is permitted to hold, so this must come before the
    // counters are added.
    holder.EnableCounterPermit(COUNTER_SPELL);
    crest.AddCounter(COUNTER_SPELL, c.on_crest);
    holder.AddCounter(COUNTER_SPELL, c.elsewhere);
    // The opponent destroys the monster, but the question whether to spend a counter instead goes
    // to my player.
    Play play = board.Destroy(opponent, Group::FromCards({mine})).By(me);
    if (c.offered) {
      (c.accept ? play.Yes() : play.No()).Resolve();
    } else {
      play.Resolve();
    }
    bool saved = c.offered && c.accept;
    EXPECT_EQ(mine.IsLocation(LOCATION_MZONE), saved);
    if (saved) {
      // Exactly one counter is paid, whichever card it comes from, so the total of both cards is
      // what is compared.
      EXPECT_EQ(crest.GetCounter(COUNTER_SPELL) + holder.GetCounter(COUNTER_SPELL),
                c.on_crest + c.elsewhere - 1);
      // The monster is weakened only if the Crest itself paid: from two counters it drops to 1500,
      // while a counter taken from the other card leaves the Crest at zero and the ATK at 1000.
      EXPECT_EQ(mine.GetAttack(), 1000 + 500 * crest.GetCounter(COUNTER_SPELL));
    }
  }
}

// ---- The Fusion monster of three different names

constexpr Passcode kThreeNames = 11321089;

// Carries out a Fusion Summon for my player as the effect of a card of the given kind. The kind
// matters because the Fusion monster's own effect answers a summon by a Spell and not one by a
// monster.
Play FuseBy(Board& board, CardType kind) {
  return board.Do(
      me, [](const Call& call) { Fusion::SummonEffOP({})(call); }, kind);
}

// Two materials from the hand and one from the field: it draws 2, then destroys 1 opposing card.
TEST(Guardian, TheThreeNamesDrawsForTheHandAndDestroysForTheField) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kThreeNames);
  Card first = board.Place(me, LOCATION_HAND), second = board.Place(me, LOCATION_HAND);
  Card third = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE);
  board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_SPELL});
  FuseBy(board, TYPE_SPELL)
      .Choose({first, second, third})
      .Trigger(fusion)
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  // All the hand cards were used as materials, so these two are the cards drawn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), 1);

  // Once per turn: a second copy is offered nothing.
  Card copy = board.Place(me, LOCATION_EXTRA, kThreeNames);
  // Codes are given so that the three materials have different names, as this Fusion requires. The
  // one opposing card left still equals the single field material, so the lack of something to
  // destroy is not why the copy stays silent.
  Card fourth = board.Place(me, LOCATION_HAND, {.code = 990100004});
  Card fifth = board.Place(me, LOCATION_HAND, {.code = 990100005});
  Card sixth = board.Place(me, LOCATION_MZONE, {.code = 990100006});
  FuseBy(board, TYPE_SPELL).Choose({fourth, fifth, sixth}).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
}

// It destroys one opposing card for each field material, and is offered only while there are
// that many: one from the hand and two from the field need two.
TEST(Guardian, TheThreeNamesNeedsAsManyOpposingCardsAsFieldMaterials) {
  // Two field materials need two opposing cards. With one it is not offered at all, rather than
  // destroying as many as it can.
  for (auto [opposing, offered] : {std::pair(1, false), {2, true}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kThreeNames);
    Card first = board.Place(me, LOCATION_HAND);
    Card second = board.Place(me, LOCATION_MZONE), third = board.Place(me, LOCATION_MZONE);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, opposing);
    Play play = FuseBy(board, TYPE_SPELL).Choose({first, second, third});
    if (offered) {
      play.Trigger(fusion).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), 0);
    } else {
      play.NeverOffering(fusion).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), opposing);
    }
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  }
}

// Its player must be able to draw as many cards as there were materials from the hand.
TEST(Guardian, TheThreeNamesNeedsItsPlayerToDraw) {
  Board board({.deck = 0});
  // Only my Deck is left empty. The cards in the opponent's Deck make sure that the ability to
  // draw is asked of the right player.
  board.Fill(opponent, LOCATION_DECK, 3);
  Card fusion = board.Place(me, LOCATION_EXTRA, kThreeNames);
  Card first = board.Place(me, LOCATION_HAND);
  Card second = board.Place(me, LOCATION_MZONE), third = board.Place(me, LOCATION_MZONE);
  board.Fill(opponent, LOCATION_MZONE, 2);
  FuseBy(board, TYPE_SPELL).Choose({first, second, third}).NeverOffering(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

// Summoned again by a Spell that only treats it as Fusion Summoned, it has no materials to count,
// and those of its earlier life do not count.
TEST(Guardian, TheThreeNamesSummonedWithoutMaterialsIsOfferedNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kThreeNames);
  Card first = board.Place(me, LOCATION_HAND), second = board.Place(me, LOCATION_HAND);
  Card third = board.Place(me, LOCATION_MZONE);
  board.Fill(opponent, LOCATION_MZONE, 2);
  board.Fill(me, LOCATION_DECK, 2, {.type = TYPE_SPELL});
  // The first offer is declined and not used, so the once-per-turn limit is not what silences the
  // monster after its second summon.
  FuseBy(board, TYPE_SPELL).Choose({first, second, third}).Decline(fusion).Resolve();
  Duel::SendtoGrave(fusion, REASON_RULE);
  board
      .Do(
          me,
          [fusion](const Call&) {
            Duel::SpecialSummon(fusion, me,
                                {.type = SUMMON_TYPE_FUSION, .ignore_revive_limit = true});
          },
          TYPE_SPELL)
      .NeverOffering(fusion)
      .Resolve();
  // Confirms that the second summon does count as a Fusion Summon, so it is the missing materials
  // that withhold the offer.
  EXPECT_TRUE(fusion.IsFusionSummoned());
}

// Summoned by a monster's effect, it is offered nothing.
TEST(Guardian, TheThreeNamesAnswersOnlyASpell) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kThreeNames);
  Card first = board.Place(me, LOCATION_HAND), second = board.Place(me, LOCATION_HAND);
  Card third = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  FuseBy(board, TYPE_MONSTER).Choose({first, second, third}).NeverOffering(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

// It needs a material from the hand and one from the field, all of different names, unless each
// card that the other would clash with may share its name.
TEST(Guardian, TheThreeNamesNeedsDifferentNamesFromHandAndField) {
  // The first case has three names but no material from the field. The second has a field
  // material, but both hand cards share a name. The third repeats the second with both of those
  // cards allowed to share it.
  struct Case {
    bool twin;
    bool may_repeat;
    Location third;
    bool fused;
  };
  for (Case c : {Case{false, false, LOCATION_HAND, false},
                 {true, false, LOCATION_MZONE, false},
                 {true, true, LOCATION_MZONE, true}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kThreeNames);
    Card first = board.Place(me, LOCATION_HAND, {.code = 990100001});
    Card second = board.Place(me, LOCATION_HAND, {.code = c.twin ? 990100001 : 990100002});
    Card third = board.Place(me, c.third, {.code = 990100003});
    if (c.may_repeat) {
      board.Affect(first, kMayRepeatName);
      board.Affect(second, kMayRepeatName);
    }
    // A monster's effect is used so that the Fusion's own trigger does not arise and needs no
    // answer in the script.
    Play play = FuseBy(board, TYPE_MONSTER);
    if (c.fused) play.Choose({first, second, third}).Resolve();
    if (!c.fused) play.Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), c.fused);
  }
}

// While Polymerization is in its controller's Graveyard, the opponent's effects cannot target it.
TEST(Guardian, TheThreeNamesIsShieldedByPolymerization) {
  for (bool poly : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kThreeNames);
    if (poly) board.Place(me, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
    bool theirs = true, mine = true;
    board.Do(opponent, [&](const Call& call) { theirs = fusion.IsCanBeEffectTarget(call.e); })
        .Resolve();
    board.Do(me, [&](const Call& call) { mine = fusion.IsCanBeEffectTarget(call.e); }).Resolve();
    EXPECT_EQ(theirs, !poly);
    EXPECT_TRUE(mine);
  }
}

// What the Shade searches, the Keeper's second option adds and the Warden equips are chosen at
// resolution and declared for no player: here the cards are the opponent's.
TEST(Guardian, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Builds the check for one category and place. The inner lambda outlives this call, so it must
  // copy both parameters and not refer to them.
  auto none = [](Category category, Location places) {
    return [=] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, places); };
  };
  {
    Board board({.turn_player = opponent});
    Card shade = board.Place(opponent, LOCATION_HAND, kShade);
    board.Place(opponent, LOCATION_DECK, kSunSpell);
    board.SendToGrave(opponent, shade)
        .Trigger(shade, 1)
        .Inspect(none(CATEGORY_TOHAND, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card keeper = board.Place(opponent, LOCATION_GRAVE, kKeeper);
    board.Place(opponent, LOCATION_GRAVE, kColossus);
    Card kazejin = board.Place(opponent, LOCATION_GRAVE, CARD_KAZEJIN);
    // The check runs after the option is picked and before the card is chosen, so it sees what was
    // declared when only the kind of result was known.
    board.Activate(keeper, 1)
        .Option(1)
        .Inspect(none(CATEGORY_TOHAND, LOCATION_GRAVE))
        .Choose(kazejin)
        .Resolve();
  }
  {
    Board board;
    Card warden = board.Place(opponent, LOCATION_HAND, kWarden);
    Card partner = board.Place(opponent, LOCATION_MZONE, kPartner);
    Card equip = board.Place(opponent, LOCATION_DECK, kWardenEquip);
    SingleEffect(equip, EFFECT_EQUIP_LIMIT).SetValue(1).RegisterOn(equip);
    board.Destroy(me, Group::FromCards({partner}))
        .By(opponent)
        .Trigger(warden)
        .Trigger(warden, 1)
        .Inspect(none(CATEGORY_EQUIP, LOCATION_DECK))
        .Resolve();
  }
}

}  // namespace
