/*
 * Plays short scripted duels with the Naturia cards and checks what is offered, what it costs and
 * where cards end up. A test builds a Board, places cards, scripts a play by chaining answers and
 * expectations, and runs it with Resolve before the results are read. Negative cases mostly get a
 * Board of their own, so that an earlier use or lock cannot hide the reason for a refusal. The
 * Duel functions name no board and are used for the one created last, so the checks on one Board
 * come before the next is made.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSpellSynchro = 16527176, kTrapSynchro = 2956282, kControl = 11390349,
                   kTrapLock = 11813722, kNegator = 16940215, kShield = 17285476,
                   kReviver = 19605133, kLocker = 20174189, kAttacker = 23051413,
                   kCaller = 24644634, kRecycler = 24694698, kWaiter = 25654671,
                   kStopper = 25866285, kSwapper = 27762803, kFeeder = 29942771;

// What is left out falls back to Plain's defaults, which later tests lean on: the ATK is 1000, as
// the reviver's test reads it, and the level is low enough for the caller to accept.
const Plain kNaturia = {.type = TYPE_EFFECT, .setcodes = {SET_NATURIA}};
// Its level of 5 is too high for the caller, so it serves as the Naturia that must be passed over.
const Plain kNaturiaFive = {.type = TYPE_EFFECT, .setcodes = {SET_NATURIA}, .level = 5};

// A Set Spell or Trap that the player can activate at any time, and that does nothing.
Card PlaceCard(Board& board, Player player, CardType type) {
  // The 100 Life Points are the trace of a resolved effect: a total of 8100 shows that it went
  // through, an unchanged one that it was negated.
  return board.PlaceQuick(player, type, action::Recover(100));
}

// ---- The negators

// Tributing itself and another Naturia monster, it negates the opponent's Spell Card and destroys
// it; the player's own are not answered.
TEST(Naturia, TheNegatorAnswersTheOpponentsSpellAndTrapCards) {
  for (CardType type : {TYPE_SPELL, TYPE_TRAP}) {
    Board board;
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    Card other = board.Place(me, LOCATION_MZONE, kNaturia);
    // A monster without the set code stands beside the real Tribute, so that the offer of exactly
    // one card proves the set code is checked.
    Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    Card theirs = PlaceCard(board, opponent, type);
    // Read before the activation: destroying the card alone would still let its player gain 100,
    // so an equal total afterwards proves the negation.
    int lp = Duel::GetLP(opponent);
    board.Activate(theirs).Respond(negator).Offering({other}).Choose({other}).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), lp);
    EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
  }

  // The other Naturia is present, so the cost could be paid and the refusal can come only from
  // whose card it is.
  Board own;
  Card negator = own.Place(me, LOCATION_MZONE, kNegator);
  own.Place(me, LOCATION_MZONE, kNaturia);
  own.Activate(PlaceCard(own, me, TYPE_SPELL)).NeverOffering(negator).Resolve();

  Board effect;  // a monster's effect is no card activation
  Card second = effect.Place(me, LOCATION_MZONE, kNegator);
  effect.Place(me, LOCATION_MZONE, kNaturia);
  effect.Activate(effect.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100)))
      .NeverOffering(second)
      .Resolve();
}

TEST(Naturia, TheNegatorNeedsAnotherNaturiaToTributeAndKeepsItsMarker) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  // There are two monsters to Tribute, but the second has no set code, so the cost cannot be met.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(PlaceCard(board, opponent, TYPE_SPELL)).NeverOffering(negator).Resolve();
  board.Affect(negator, EFFECT_DISABLE);
  // The marker is looked up by its number after the negator's effects are negated: it has to
  // outlast EFFECT_DISABLE, unlike an ordinary effect of the card.
  EXPECT_TRUE(negator.IsHasEffect(static_cast<EffectCode>(3682106)));
}

// The feeder pays the Tributes once per turn with the top 2 cards of the Deck.
TEST(Naturia, TheFeederPaysTheNegatorsTributesWithTheTopOfTheDeck) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card feeder = board.Place(me, LOCATION_MZONE, kFeeder);
  // Keeps the two cards as a group, so that after the replacement both can be followed to the
  // Graveyard.
  Group top = board.Fill(me, LOCATION_DECK, 2);
  Card theirs = PlaceCard(board, opponent, TYPE_SPELL);
  board.Activate(theirs).Respond(negator).Yes().Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE) && feeder.IsLocation(LOCATION_MZONE));
  for (Card card : top) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));

  // Once per turn: the next time, only the Tributes pay.
  Card again = PlaceCard(board, opponent, TYPE_TRAP);
  // No Yes is scripted here, as the replacement is spent. The feeder is the one other Naturia on
  // the field, so it is Tributed without a choice.
  board.Activate(again).Respond(negator).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE) && feeder.IsLocation(LOCATION_GRAVE));
}

// The Synchro negates any Trap Card, its controller's own too, for 2 cards of the Graveyard.
TEST(Naturia, TheTrapSynchroNegatesEveryTrapCard) {
  // Both sides are tried because this negation, unlike the Tributing negator's, also answers its
  // controller's own card.
  for (Player player : {opponent, me}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kTrapSynchro);
    Group grave = board.Fill(me, LOCATION_GRAVE, 2);
    Card trap = PlaceCard(board, player, TYPE_TRAP);
    int lp = Duel::GetLP(player);
    board.Activate(trap).Respond(synchro).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE)) << player.Index();
    EXPECT_EQ(Duel::GetLP(player), lp);
    for (Card card : grave) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  }

  Board facedown;  // turned face-down before the negation resolves, it negates nothing
  Card turned = facedown.Place(me, LOCATION_MZONE, kTrapSynchro);
  facedown.Fill(me, LOCATION_GRAVE, 2);
  Card trap = PlaceCard(facedown, opponent, TYPE_TRAP);
  // The cost is already paid when the card turns face-down, so what is tested is the check at
  // resolution, not the one at activation.
  facedown.Activate(trap)
      .Respond(turned)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The Trap's gain went through: 8000 + 100.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  // The Graveyard holds enough for the cost, which leaves the card type as the reason for the
  // refusal.
  Board spell;
  Card synchro = spell.Place(me, LOCATION_MZONE, kTrapSynchro);
  spell.Fill(me, LOCATION_GRAVE, 2);
  spell.Activate(PlaceCard(spell, opponent, TYPE_SPELL)).NeverOffering(synchro).Resolve();

  Board short_of_cost;
  Card poor = short_of_cost.Place(me, LOCATION_MZONE, kTrapSynchro);
  // One card in the Graveyard and one more on the field: the second must not be counted towards
  // the cost of 2.
  short_of_cost.Place(me, LOCATION_GRAVE);
  short_of_cost.Place(me, LOCATION_MZONE);
  short_of_cost.Activate(PlaceCard(short_of_cost, opponent, TYPE_TRAP))
      .NeverOffering(poor)
      .Resolve();
}

TEST(Naturia, TheSynchrosTakeEarthMaterialsOnly) {
  for (Passcode synchro : {kSpellSynchro, kTrapSynchro}) {
    for (Attribute attribute : {ATTRIBUTE_EARTH, ATTRIBUTE_WATER}) {
      Board board;
      Card monster = board.Place(me, LOCATION_EXTRA, synchro);
      // The levels have to add up exactly, or the summon would fail whatever the attribute: 3 + 4
      // makes 7 and 3 + 5 makes 8.
      int level = synchro == kSpellSynchro ? 7 : 8;
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
      // Only this material's attribute varies. The Tuner keeps the default, which has to be EARTH
      // for the first case to pass.
      board.Place(me, LOCATION_MZONE, {.attribute = attribute, .level = level - 3});
      EXPECT_EQ(board.CanSpecialSummon(monster), attribute == ATTRIBUTE_EARTH) << synchro;
    }
  }
}

// ---- The locks

TEST(Naturia, TheLockerTributeSummonedWithANaturiaStopsTheOpponentsSpellsAndTraps) {
  for (bool naturia : {true, false}) {
    Board board;
    Card locker = board.Place(me, LOCATION_HAND, kLocker);
    // The second case Tributes a monster without the set code, so both are Tribute Summons and
    // differ in the material alone.
    Card tribute =
        naturia ? board.Place(me, LOCATION_MZONE, kNaturia) : board.Place(me, LOCATION_MZONE);
    Card trap = PlaceCard(board, opponent, TYPE_TRAP);
    Card spell = PlaceCard(board, opponent, TYPE_SPELL);
    board.Summon(locker).Choose({tribute}).Resolve();
    EXPECT_EQ(board.CanActivate(trap), !naturia);
    EXPECT_EQ(board.CanActivate(spell), !naturia);
    // Without the lock there is nothing more to see: the rest checks what it spares and how it
    // ends.
    if (!naturia) continue;
    Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
    EXPECT_TRUE(board.CanActivate(monster));
    // The lock depends on the locker staying on the field, so the Trap can be activated again in
    // the same turn.
    board.SendToHand(me, locker).Resolve();
    EXPECT_TRUE(board.CanActivate(trap));
  }

  Board special;
  Card locker = special.Place(me, LOCATION_HAND, kLocker);
  Card trap = PlaceCard(special, opponent, TYPE_TRAP);
  // A Special Summon has no Tribute to inspect, so the lock must not start.
  special.SummonByEffect(locker).Resolve();
  EXPECT_TRUE(special.CanActivate(trap));

  // A Tribute Summon that Tributes nothing runs no material check: a Naturia Tributed for an
  // earlier summon of the card does not count for it.
  Board again;
  Card second = again.Place(me, LOCATION_HAND, kLocker);
  Card naturia = again.Place(me, LOCATION_MZONE, kNaturia);
  Card their_trap = PlaceCard(again, opponent, TYPE_TRAP);
  again.Summon(second).Choose({naturia}).Resolve();
  // An assertion rather than an expectation: unless the first summon did set the lock, its absence
  // after the second would prove nothing.
  ASSERT_FALSE(again.CanActivate(their_trap));
  again.SendToHand(me, second).Resolve();
  // Two turn ends come back to the player's own turn, where a Normal Summon is available again.
  again.EndTurn().Resolve();
  again.EndTurn().Resolve();
  // This procedure labels the summon a Tribute Summon while taking no Tribute, the one way here to
  // reach that state without a material check.
  SingleEffect(second, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  again.Summon(second).Resolve();
  // Confirms that the card is on the field and counts as Tribute Summoned, as otherwise the
  // missing lock could have another cause.
  ASSERT_TRUE(second.IsLocation(LOCATION_MZONE) && second.IsTributeSummoned());
  EXPECT_TRUE(again.CanActivate(their_trap));
}

// For the rest of the turn the opponent activates no Trap Card, even once the card and its
// monster are gone; Spells still can be.
TEST(Naturia, TheTrapLockHoldsForTheTurn) {
  Board board;
  Card lock = board.Place(me, LOCATION_HAND, kTrapLock);
  Card naturia = board.Place(me, LOCATION_MZONE, kNaturia);
  Card trap = PlaceCard(board, opponent, TYPE_TRAP);
  Card spell = PlaceCard(board, opponent, TYPE_SPELL);
  board.Activate(lock).Resolve();
  // Removes the Naturia that allowed the activation before the lock is tested, since the lock must
  // not go on depending on it.
  board.SendToGrave(me, naturia).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  EXPECT_TRUE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(trap));

  Board none;
  Card other = none.Place(me, LOCATION_HAND, kTrapLock);
  // A face-down Naturia of the player's and a face-up one of the opponent's each miss the
  // condition in one respect.
  none.Place(me, LOCATION_MZONE, kNaturia, {.position = POS_FACEDOWN_DEFENSE});
  none.Place(opponent, LOCATION_MZONE, kNaturia);
  EXPECT_FALSE(none.CanActivate(other));
}

// ---- Answers to the opponent's attacks

TEST(Naturia, TheStopperNegatesAnAttackOnANaturiaAndEndsTheBattlePhase) {
  Board board({.turn_player = opponent});
  Card stopper = board.Place(me, LOCATION_MZONE, kStopper);
  Card naturia = board.Place(me, LOCATION_MZONE, kNaturia);
  Card plain = board.Place(me, LOCATION_MZONE);
  // At 3000 ATK either attacker would destroy its target, so the Naturia's survival shows that its
  // attack was negated. Two are needed because the first has used its attack.
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The plain monster is attacked while the stopper could answer, and its loss shows that the
  // attack ran its full course.
  board.Attack(first, plain).NeverOffering(stopper).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  board.Attack(second, naturia).Respond(stopper).Resolve();
  EXPECT_TRUE(stopper.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(naturia.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsBattlePhase());
}

// While it attacks, an activation of the opponent's lets it revive a Naturia card, once a turn.
TEST(Naturia, TheAttackerRevivesANaturiaWhenTheOpponentActivatesDuringItsAttack) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kAttacker);
  Card revived = board.Place(me, LOCATION_GRAVE, kNaturia);
  // A second candidate makes the choice real. The offer of exactly these two also rules out the
  // card without the set code and the one in the opponent's Graveyard.
  Card left = board.Place(me, LOCATION_GRAVE, kNaturia);
  board.Place(me, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE, kNaturia);
  Card first = PlaceCard(board, opponent, TYPE_TRAP);
  Card second = PlaceCard(board, opponent, TYPE_TRAP);
  // Holds a scripted Trap back until the battle names an attacker. Activated any earlier, it would
  // miss the condition under test.
  auto attacking = [] { return static_cast<bool>(Duel::GetAttacker()); };
  board.Attack(attacker)
      .By(opponent)
      .RespondWhen(attacking, first)
      .Respond(attacker)
      .Offering({revived, left})
      .Choose({revived})
      .By(opponent)
      .RespondWhen(attacking, second)
      .NoLongerOffering(attacker)
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));

  Board damage;  // in the Damage Step too
  Card attacker2 = damage.Place(me, LOCATION_MZONE, kAttacker);
  Card revived2 = damage.Place(me, LOCATION_GRAVE, kNaturia);
  // Needs the Damage Step flag, or the Trap could not be activated there at all.
  Card late = damage.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
  Card watcher = damage.PlaceTargetWatcher(opponent);
  damage.Attack(attacker2)
      .By(opponent)
      .RespondWhen([] { return Duel::IsDamageStep(); }, late)
      .Respond(attacker2)
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(revived2.IsLocation(LOCATION_MZONE));
  // The Trap gives 100 and the watcher the other 100, so the watcher did find a target to answer;
  // the direct attack then takes 1700, leaving 6500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 + 200 - 1700);  // the revival targets

  Board idle;  // not while it does not attack
  Card idler = idle.Place(me, LOCATION_MZONE, kAttacker);
  idle.Place(me, LOCATION_GRAVE, kNaturia);
  idle.Activate(PlaceCard(idle, opponent, TYPE_TRAP)).NeverOffering(idler).Resolve();

  Board full;  // nor without a free zone
  Card crowded = full.Place(me, LOCATION_MZONE, kAttacker);
  // Four monsters and the attacker fill the five Main Monster Zones.
  full.Fill(me, LOCATION_MZONE, 4);
  full.Place(me, LOCATION_GRAVE, kNaturia);
  Card trap = PlaceCard(full, opponent, TYPE_TRAP);
  full.Attack(crowded).By(opponent).RespondWhen(attacking, trap).NeverOffering(crowded).Resolve();
}

// Banished and returned by the cost of its own trigger as it attacks, the card is a new card and no
// attacker, though the battle still names it: the opponent's activation that follows offers no
// revival.
TEST(Naturia, TheAttackerThatCameBackANewCardRevivesNothing) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kAttacker);
  // Gives the attacker an extra trigger on its own attack, whose cost takes it off the field and
  // back while the battle goes on.
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself);
  Card revived = board.Place(me, LOCATION_GRAVE, kNaturia);
  Card trap = PlaceCard(board, opponent, TYPE_TRAP);
  board.Attack(attacker)
      .Trigger(attacker)
      .NoLongerOffering(attacker)
      .By(opponent)
      .Respond(trap)
      .Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
  // 8000 + 100: the Trap resolved, so the chance to answer it did arise, and the returned card
  // dealt no battle damage.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Naturia, TheWaiterAttacksOnlyOnceTheOpponentHasActivatedSomething) {
  Board board;
  Card waiter = board.Place(me, LOCATION_MZONE, kWaiter);
  PlaceCard(board, me, TYPE_TRAP);
  // An activation by the waiter's own controller must not lift the restriction.
  board.Activate(PlaceCard(board, me, TYPE_TRAP)).Resolve();
  EXPECT_FALSE(board.CanAttack(waiter));
  board.Activate(PlaceCard(board, opponent, TYPE_TRAP)).Resolve();
  EXPECT_TRUE(board.CanAttack(waiter));
  // Back in the player's next turn the opponent's activation no longer counts: the record lasts
  // for its own turn.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanAttack(waiter));
}

// ---- The caller of two, when targeted

// An opponent's Trap that targets a monster and does nothing to it.
Card PlaceTargeter(Board& board) {
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Built by hand because the caller reacts to being targeted, while the cards from PlaceCard are
  // given a plain gain of Life Points.
  Activation(trap)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        // Takes its target from the Monster Zones of both players, so a test with several monsters
        // there has to Choose the caller. CATEGORY_NONE fits an effect that does nothing.
        return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, Both(LOCATION_MZONE));
      })
      .SetOperation([](const Call&) {})
      .Register();
  return trap;
}

// Gives its tests the caller, two monsters it may summon and one it may not. GoogleTest builds a
// fresh object for each test, and members are initialised in the order declared, so the Board must
// stay first because the cards are placed on it.
class Caller : public ::testing::Test {
 protected:
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card a = board.Place(me, LOCATION_DECK, kNaturia);
  Card b = board.Place(me, LOCATION_DECK, kNaturia);
  // Stays in the Deck as the wrong answer: an offer of exactly a and b shows that its level keeps
  // it out.
  Card high = board.Place(me, LOCATION_DECK, kNaturiaFive);
};

TEST_F(Caller, SummonsTwoThatCannotAttackAndAreDestroyedAtYourEndPhase) {
  // The caller leaves the field for its own effect, which frees a zone for the pair.
  board.Activate(PlaceTargeter(board)).Choose({caller}).Respond(caller).Offering({a, b}).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  // Must be asked before the turn ends, as the monster is gone afterwards.
  EXPECT_FALSE(board.CanAttack(a));
  board.EndTurn().Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
}

TEST(Naturia, TheCallersPairActivatedInTheOpponentsTurnStaysUntilYourEndPhase) {
  Board other({.turn_player = opponent});
  Card mine = other.Place(me, LOCATION_MZONE, kCaller);
  Card first = other.Place(me, LOCATION_DECK, kNaturia);
  Card second = other.Place(me, LOCATION_DECK, kNaturia);
  // Three more monsters and the caller take four of the five zones. The free one and the caller's
  // own make the two that the pair needs.
  other.Fill(me, LOCATION_MZONE, 3);  // one zone free, and its own
  Card trap = PlaceTargeter(other);
  other.Activate(trap).Choose({mine}).Respond(mine).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  // Ends the opponent's turn, whose End Phase must leave the pair alone.
  other.EndTurn().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  // With one of the pair back in the hand, the coming End Phase must still destroy the other and
  // leave the returned card where it is.
  other.SendToHand(me, first).Resolve();
  other.EndTurn().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

// One that cannot be destroyed is tried again at each End Phase of yours while it keeps the mark;
// brought back after leaving the field, it carries none.
TEST_F(Caller, AMonsterOfThePairThatSurvivesIsTriedAgain) {
  board.Activate(PlaceTargeter(board)).Choose({caller}).Respond(caller).Resolve();
  // The protection ends with this turn's End Phase: it saves the monster once and is gone by the
  // player's next one.
  board.Affect(a, EFFECT_INDESTRUCTABLE_EFFECT, 1).SetReset(RESET_PHASE | PHASE_END);
  board.EndTurn().Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
  // Returns by a different effect in the opponent's turn, so at the player's next End Phase it
  // stands beside the marked monster, and only that one is destroyed.
  board.SummonByEffect(b).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(b.IsLocation(LOCATION_MZONE));
}

// Under CARD_BLUEEYES_SPIRIT by the time it resolves, it summons neither monster.
TEST_F(Caller, SummonsNothingOnceOnlyOneMonsterMayBeSummonedAtATime) {
  board.Activate(PlaceTargeter(board))
      .Choose({caller})
      .Respond(caller)
      .Meanwhile([&] { board.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  // The cost is not given back: the caller is in the Graveyard although nothing was summoned, not
  // even one of the two.
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_DECK) && b.IsLocation(LOCATION_DECK));
}

TEST_F(Caller, NeedsAZoneBesidesItsOwn) {
  // All five zones are taken, and the caller's departure frees just one where two are needed, one
  // fewer than with three others.
  board.Fill(me, LOCATION_MZONE, 4);  // no zone but its own
  board.Activate(PlaceTargeter(board)).Choose({caller}).NeverOffering(caller).Resolve();
}

TEST(Naturia, TheCallerNeedsTwoLowLevelNaturiaInTheDeck) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_DECK, kNaturia);
  // Two Naturia are in the Deck, but just one is of a low enough level, so the count must be taken
  // after the level check. The caller is the one monster on the field, so the Trap needs no choice
  // of target.
  board.Place(me, LOCATION_DECK, kNaturiaFive);
  board.Activate(PlaceTargeter(board)).NeverOffering(caller).Resolve();
}

// ---- Support monsters

TEST(Naturia, TheSwapperSwitchesItsBaseStatisticsWithEachResolvedSpellCard) {
  Board board;
  Card swapper = board.Place(me, LOCATION_MZONE, kSwapper);
  // Read while nothing has resolved, so the later checks compare with the printed values rather
  // than with fixed numbers.
  int atk = swapper.GetBaseAttack(), def = swapper.GetBaseDefense();
  board.Activate(PlaceCard(board, opponent, TYPE_SPELL)).Resolve();
  EXPECT_EQ(swapper.GetBaseAttack(), def);
  EXPECT_EQ(swapper.GetBaseDefense(), atk);
  // Neither a resolved Trap nor a Spell effect without a card's activation may switch the values,
  // so they still read as swapped below.
  board.Activate(PlaceCard(board, me, TYPE_TRAP)).Resolve();
  board
      .Do(
          me, [](const Call&) {}, TYPE_SPELL)
      .Resolve();  // an effect, not a card's activation
  EXPECT_EQ(swapper.GetBaseAttack(), def);
  // The second counted Spell is the player's own: either side's counts, and two switches cancel
  // out.
  board.Activate(PlaceCard(board, me, TYPE_SPELL)).Resolve();
  EXPECT_EQ(swapper.GetBaseAttack(), atk);

  // Switches once more, so that the values are swapped when the effects are negated. Otherwise
  // their return to the printed ones could not be seen.
  board.Activate(PlaceCard(board, me, TYPE_SPELL)).Resolve();
  board.Affect(swapper, EFFECT_DISABLE);
  board.Settle().Resolve();
  EXPECT_EQ(swapper.GetBaseAttack(), atk);
}

TEST(Naturia, TheControllerWeakensTheOpponentsMonstersAndTakesOneWithNoDefense) {
  Board board;
  Card controller = board.Place(me, LOCATION_MZONE, kControl);
  board.Place(me, LOCATION_MZONE, kNaturia);
  board.Place(me, LOCATION_MZONE, kNaturia, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kNaturia);
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 600});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 700});
  // A second monster brought down to 0 DEF. It stays with the opponent, so the later refusal comes
  // from the spent use and not from the lack of a target.
  board.Place(opponent, LOCATION_MZONE, {.defense = 600});
  // Each face-up Naturia of the player's takes 300, the controller itself included: 2 x 300 = 600,
  // so 1000 becomes 400 and 600 DEF becomes 0. The face-down one and the opponent's do not count.
  EXPECT_EQ(weak.GetAttack(), 400);
  EXPECT_EQ(weak.GetDefense(), 0);
  board.Activate(controller).Choose({weak}).Resolve();
  EXPECT_TRUE(weak.IsControler(me));
  // 700 - 600 = 100, still above 0, which is why this monster could not have been taken.
  EXPECT_EQ(strong.GetDefense(), 100);
  EXPECT_FALSE(board.CanActivate(controller));
  // Control lasts until the end of the turn, then goes back to the owner.
  board.EndTurn().Resolve();
  EXPECT_TRUE(weak.IsControler(opponent));

  Board risen;  // the DEF rose above 0 before the control could be taken
  Card second = risen.Place(me, LOCATION_MZONE, kControl);
  // The controller alone takes 300, which brings this DEF to exactly 0 and permits the activation.
  // The 100 added before resolution lifts it to 100, so control is not taken.
  Card target = risen.Place(opponent, LOCATION_MZONE, {.defense = 300});
  risen.Activate(second)
      .Meanwhile([&] { risen.Affect(target, EFFECT_UPDATE_DEFENSE, 100); })
      .Resolve();
  EXPECT_TRUE(target.IsControler(opponent));
}

TEST(Naturia, TheShieldHidesBehindAnotherNaturiaAndTurnsItsBattleDamageBack) {
  Board board({.turn_player = opponent});
  Card shield = board.Place(me, LOCATION_MZONE, kShield);
  Card naturia = board.Place(me, LOCATION_MZONE, Plain(kNaturia));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // The other Naturia can still be attacked, so the attack that follows has a legal target.
  EXPECT_FALSE(attacker.GetAttackableTarget().monsters.IsContains(shield));
  board.Attack(attacker, naturia).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // 1500 against 1000 makes 500 battle damage. The opponent takes it, and the player's total stays
  // at 8000.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);

  Board alone({.turn_player = opponent});
  Card lone = alone.Place(me, LOCATION_MZONE, kShield);
  Card other = alone.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  alone.Attack(other, lone).Resolve();
  // With no other Naturia the shield can be attacked, and it does not turn back the damage from
  // its own battle: the player loses 1000.
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

TEST(Naturia, TheReviverReturnsWhenYouSynchroSummonANaturia) {
  for (bool naturia : {true, false}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
    Card synchro = naturia ? board.Place(me, LOCATION_EXTRA, kSpellSynchro)
                           : board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 7});
    // The plain monster has no Synchro procedure of its own. Without this one it could not be
    // summoned, and the refusal would be tested on nothing.
    if (!naturia) Synchro::AddProcedure(synchro);
    Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
    Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
    // The Tuner of level 3 and the monster of level 4 make the 7 that both Synchro Monsters need,
    // so the cases differ in the set code alone.
    Play play = board.SpecialSummon(synchro).Choose({tuner, other});
    (naturia ? play.Trigger(reviver) : play.NeverOffering(reviver)).Resolve();
    EXPECT_EQ(reviver.IsLocation(LOCATION_MZONE), naturia);
  }

  Board special;  // not a Synchro Summon
  Card reviver = special.Place(me, LOCATION_GRAVE, kReviver);
  Card monster = special.Place(me, LOCATION_HAND, kNaturia);
  special.SummonByEffect(monster).NeverOffering(reviver).Resolve();

  Board theirs({.turn_player = opponent});  // nor the opponent's Synchro Summon
  Card mine = theirs.Place(me, LOCATION_GRAVE, kReviver);
  Card synchro = theirs.Place(opponent, LOCATION_EXTRA, kSpellSynchro);
  Card tuner =
      theirs.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
  Card other = theirs.Place(opponent, LOCATION_MZONE, {.level = 4});
  theirs.SpecialSummon(synchro).Choose({tuner, other}).NeverOffering(mine).Resolve();
  // Makes sure that a true Synchro Summon took place, as a failed one would also offer nothing.
  EXPECT_TRUE(synchro.IsSynchroSummoned());
}

TEST(Naturia, TheReviverTributesItselfToRaiseANaturiasAttack) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card naturia = board.Place(me, LOCATION_MZONE, kNaturia);
  board.Place(me, LOCATION_MZONE);
  // The offer leaves out the plain monster, and the reviver too, since it is Tributed as the cost.
  board.Activate(reviver, 1).Offering({naturia}).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_GRAVE));
  // The default 1000 plus the 1000 gained, which is gone again after the End Phase.
  EXPECT_EQ(naturia.GetAttack(), 2000);
  board.EndTurn().Resolve();
  EXPECT_EQ(naturia.GetAttack(), 1000);

  Board alone;
  Card lone = alone.Place(me, LOCATION_MZONE, kReviver);
  // The reviver cannot be the target of an effect that it pays for with itself.
  EXPECT_FALSE(alone.CanActivate(lone, 1));

  Board hidden;  // a target turned face-down gains nothing
  Card reviver2 = hidden.Place(me, LOCATION_MZONE, kReviver);
  Card target = hidden.Place(me, LOCATION_MZONE, kNaturia);
  hidden.Activate(reviver2, 1)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the ATK is read, so that 1000 means no gain was applied rather
  // than one that is hidden.
  hidden.ChangePosition(me, target, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(target.GetAttack(), 1000);
}

TEST(Naturia, TheRecyclerFeedsTheGraveyardAndDrawsForTwoReturnedNaturia) {
  Board board;
  Card recycler = board.Place(me, LOCATION_HAND, kRecycler);
  Card sent = board.Place(me, LOCATION_DECK, kNaturia);
  // A Naturia Spell, which the summon's effect must leave out: it sends monsters.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_NATURIA}});
  Card returned = board.Place(me, LOCATION_GRAVE, kNaturia);
  board.Place(me, LOCATION_GRAVE);
  board.Summon(recycler).Trigger(recycler).Offering({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  // Counted after the Normal Summon has taken the recycler out of the hand, so the one card of
  // difference is the draw.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // The monster just sent is one of the two returned, so the first effect helps to pay for the
  // second.
  board.Activate(recycler, 1).Offering({sent, returned}).Choose({sent, returned}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_DECK) && returned.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  // Puts two new targets in the Graveyard, so that the refusal comes from the spent use.
  board.Fill(me, LOCATION_GRAVE, 2, kNaturia);
  EXPECT_FALSE(board.CanActivate(recycler, 1));

  Board undrawn;  // a player who cannot draw cannot use it
  Card third = undrawn.Place(me, LOCATION_MZONE, kRecycler);
  undrawn.Fill(me, LOCATION_GRAVE, 2, kNaturia);
  // The Graveyard holds enough targets, which leaves the ban on drawing as the sole reason for the
  // refusal.
  undrawn.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(undrawn.CanActivate(third, 1));

  Board gone;  // one of the two left the Graveyard: nothing is returned or drawn
  Card second = gone.Place(me, LOCATION_MZONE, kRecycler);
  Group pair = gone.Fill(me, LOCATION_GRAVE, 2, kNaturia);
  int before = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  gone.Activate(second, 1)
      .Choose(pair)
      .Meanwhile([&] { Duel::Remove(pair[0], POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // Both targets must still be there: the one that remained is not returned by itself, and the
  // hand does not grow.
  EXPECT_TRUE(pair[1].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), before);
}

// Summoned, it sends a Naturia card to the Graveyard, once per turn for both copies; after the
// opponent's summon it revives a Naturia card.
TEST(Naturia, TheFeederSendsANaturiaCardAndRevivesAfterTheOpponentsSummon) {
  Board board;
  Card feeder = board.Place(me, LOCATION_HAND, kFeeder);
  Card copy = board.Place(me, LOCATION_HAND, kFeeder);
  // A Spell is enough here: unlike the recycler, the feeder sends any Naturia card.
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_NATURIA}});
  board.Place(me, LOCATION_DECK);
  board.Summon(feeder).Trigger(feeder).Offering({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // The Deck needs another Naturia card to send, or the second copy would be passed over for want
  // of one and the shared count would go untested.
  board.Place(me, LOCATION_DECK, kNaturia);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();

  Card revived = board.Place(me, LOCATION_GRAVE, kNaturia);
  board
      .Do(opponent,
          [&](const Call& call) {
            Duel::SpecialSummon(board.Place(opponent, LOCATION_HAND), call.tp);
          })
      .Trigger(feeder)
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));

  Board delayed;  // summoned in the middle of an effect that goes on
  Card third = delayed.Place(me, LOCATION_HAND, kFeeder);
  Card sent = delayed.Place(me, LOCATION_DECK, kNaturia);
  Card after = delayed.Place(me, LOCATION_HAND);
  // The summon is followed by more of the same effect, so it is not the last thing to happen. The
  // trigger must still be offered and not miss its timing.
  delayed.SummonAmidEffect(third, after).Trigger(third).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));

  Board own;  // not after its controller's own summon
  Card lone = own.Place(me, LOCATION_MZONE, kFeeder);
  // A card to revive is ready, so the refusal depends on who made the summon.
  own.Place(me, LOCATION_GRAVE, kNaturia);
  own.SummonByEffect(own.Place(me, LOCATION_HAND)).NeverOffering(lone).Resolve();
}

// The recycler's sent monster is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Naturia, TheRecyclersSendingIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card recycler = board.Place(opponent, LOCATION_HAND, kRecycler);
  board.Place(opponent, LOCATION_DECK, kNaturia);
  // The declaration is inspected before any card is picked: it covers one card from the Deck and
  // must not name the opponent, though the opponent is the one using the effect.
  board.Summon(recycler)
      .Trigger(recycler)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
