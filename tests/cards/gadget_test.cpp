/*
 * Plays out rules of five cards on a simulated duel and checks where the cards end up, their
 * Attack, names and Life Points. A test starts from a fresh Board, places cards, scripts an action
 * together with the answers it expects, and ends the script with Resolve before reading the state.
 * Refusals are tested as firmly as uses: NeverOffering and CanActivate show that an effect stayed
 * closed, usually with everything else it needs in place, so that only the rule under test can
 * explain it. The Declarer's tests follow two separate effects, a lock on a card type while its
 * controller's monster attacks and a borrowed name. Tables of cases change one condition per row.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kTally = 13316346, kSearcher = 13839120, kPartner = 41172955,
                   kDeclarer = 18486927, kCaller = 29021114;
// Sets no code and no Level. The destroyed Caller's table branches on the zero code, and the
// default Level has to be 4, or its first two rows would find nothing to summon.
const Plain kGadget = {.setcodes = {SET_GADGET}, .race = RACE_MACHINE};

TEST(Gadget, TheTallyGainsAttackOnlyBesideAFaceUpGadgetOfItsController) {
  struct Case {
    Player side;
    Position position;
    bool gains;
  };
  // The second row fails on position alone and the third on controller alone, so each condition is
  // tested by itself.
  for (Case row : {Case{me, POS_FACEUP_ATTACK, true},
                   {me, POS_FACEDOWN_DEFENSE, false},
                   {opponent, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card tally = board.Place(me, LOCATION_MZONE, kTally);
    EXPECT_EQ(tally.GetAttack(), 1000);
    // Placed after the tally, whose Attack was already read as 1000: the gain has to follow the
    // field as it changes, 1000 + 2000 = 3000.
    Card gadget = board.Place(row.side, LOCATION_MZONE, kGadget, {.position = row.position});
    EXPECT_EQ(tally.GetAttack(), row.gains ? 3000 : 1000);
    // Once the gadget leaves, the gain must go with it; in the rows without a gain this shows that
    // nothing changes.
    Duel::SendtoGrave(gadget, REASON_RULE);
    EXPECT_EQ(tally.GetAttack(), 1000);
  }
}

TEST(Gadget, TheSearcherTakesItsPartnerUnaskedAndMayDecline) {
  for (bool take : {true, false}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    Card first = board.Place(me, LOCATION_DECK, kPartner);
    Card second = board.Place(me, LOCATION_DECK, kPartner);
    // A Gadget of another name in the same Deck. The search must pass it by and leave no choice to
    // script, which is why no Choose follows the trigger.
    board.Place(me, LOCATION_DECK, kGadget);
    if (take) {
      board.Summon(searcher).Trigger(searcher).Resolve();
      // Either copy may be the one taken, so the two results are added: 1 means exactly one
      // partner came to the hand.
      EXPECT_EQ(first.IsLocation(LOCATION_HAND) + second.IsLocation(LOCATION_HAND), 1);
      EXPECT_TRUE(board.WasShown(first.IsLocation(LOCATION_HAND) ? first : second, opponent));
    } else {
      board.Summon(searcher).Decline(searcher).Resolve();
      // The summoned searcher has left the hand, so zero means that declining brought no card from
      // the Deck.
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    }
  }
}

TEST(Gadget, TheSearcherAnswersASpecialSummonInTheDamageStep) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card partner = board.Place(me, LOCATION_DECK, kPartner);
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // A helper effect that Special Summons the searcher in the middle of a battle. It needs the
  // Damage Step flag to be usable there, and its condition keeps it out of the other phases.
  Effect summoner =
      Quick(attacker, LOCATION_MZONE)
          .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
          .SetCondition([](const Call&) { return Duel::GetCurrentPhase() == PHASE_DAMAGE; })
          .SetOperation([searcher](const Call& call) { Duel::SpecialSummon(searcher, call.tp); })
          .Register();
  // The response waits for the Damage Step, so the searcher arrives during it and its trigger has
  // to be usable at that point as well.
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE; }, attacker)
      .Trigger(searcher)
      .Resolve();
  EXPECT_TRUE(summoner);
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND));
}

TEST(Gadget, TheCallerSummonsALevelFourMachineFromTheHand) {
  struct Case {
    Plain card;
    int level_change;
    bool offered;
  };
  // A row without a Level is a Level 4 monster. The refused rows break one condition each: the
  // race, the printed Level, and the current Level, where 4 + 1 = 5.
  for (Case row : {Case{{.race = RACE_MACHINE}, 0, true},
                   {{.race = RACE_WARRIOR}, 0, false},
                   {{.race = RACE_MACHINE, .level = 3}, 0, false},
                   {{.race = RACE_MACHINE}, 1, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    Card machine = board.Place(me, LOCATION_HAND, row.card);
    // Zero means no change, so no effect is applied for those rows.
    if (row.level_change) board.Affect(machine, EFFECT_UPDATE_LEVEL, row.level_change);
    if (row.offered) {
      board.Summon(caller).Trigger(caller).Resolve();
      EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
    } else {
      board.Summon(caller).NeverOffering(caller).Resolve();
      EXPECT_TRUE(machine.IsLocation(LOCATION_HAND));
    }
  }
}

TEST(Gadget, TheCallerUsesOnlyOneOfItsEffectsEachTurn) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  // Gives the summon trigger something to bring out, so that the turn's one use is really spent.
  Card machine = board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE});
  Card gadget = board.Place(me, LOCATION_DECK, kGadget);
  board.Summon(caller).Trigger(caller).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
  // The Deck holds a Gadget that would answer this destruction on a later turn; only the use
  // already spent keeps the trigger closed.
  board.Destroy(opponent, caller).By(me).NeverOffering(caller).Resolve();
  EXPECT_TRUE(gadget.IsLocation(LOCATION_DECK));
}

// The count is the name's: a second copy that the first one's trigger brings out is not offered
// its own trigger that turn.
TEST(Gadget, TheCallersCopiesShareOneUseEachTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kCaller);
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  Card machine = board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE});
  // Both the second copy and the machine fit the first trigger, so the choice is scripted. The
  // machine is left behind on purpose: the second copy would have a monster to summon if it had a
  // use left.
  board.Summon(first).Trigger(first).Choose({second}).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(machine.IsLocation(LOCATION_HAND));
}

TEST(Gadget, TheDestroyedCallerSummonsAnotherLevelFourGadgetFromTheDeck) {
  struct Case {
    Plain card;
    bool by_effect, summoned;
  };
  // The first two rows are destruction by effect and by battle. The other three keep the effect
  // but spoil the candidate: the Caller's own name, no Gadget archetype, and Level 5.
  for (Case row : {Case{kGadget, true, true},
                   {kGadget, false, true},
                   {{.code = kCaller}, true, false},
                   {{.race = RACE_MACHINE}, true, false},
                   {{.setcodes = {SET_GADGET}, .level = 5}, true, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller);
    // A row with a code places the card of that passcode; the others have code 0 and are built
    // from the plain data.
    Card candidate = row.card.code ? board.Place(me, LOCATION_DECK, row.card.code)
                                   : board.Place(me, LOCATION_DECK, row.card);
    if (row.by_effect) {
      Play play = board.Destroy(opponent, caller).By(me);
      if (row.summoned) {
        play.Trigger(caller).Resolve();
      } else {
        play.NeverOffering(caller).Resolve();
      }
    } else {
      Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      // The turn passes first because the attacker is the opponent's and can declare its attack
      // only in the opponent's own turn.
      board.EndTurn().Resolve();
      board.Attack(attacker, caller).By(me).Trigger(caller).Resolve();
    }
    EXPECT_EQ(candidate.IsLocation(LOCATION_MZONE), row.summoned);
  }
}

// An optional trigger that is not delayed misses its timing when something else happens after its
// event. Both blocks put such a later step in the same effect, and the triggers must still be
// offered.
TEST(Gadget, TheDelayedTriggersAnswerWhatHappenedBeforeABreak) {
  {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller);
    Card gadget = board.Place(me, LOCATION_DECK, kGadget);
    Card after = board.Place(opponent, LOCATION_HAND);
    // The destruction comes first and the step with the other card follows, so the destruction is
    // no longer the last thing that happened.
    board.DestroyAmidEffect(opponent, caller, after).By(me).Trigger(caller).Resolve();
    EXPECT_TRUE(gadget.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card declarer = board.Place(me, LOCATION_HAND, kDeclarer);
    Card after = board.Place(me, LOCATION_HAND);
    board.SummonAmidEffect(declarer, after).Trigger(declarer).Option(2).Resolve();
    EXPECT_TRUE(declarer.IsLocation(LOCATION_MZONE));
  }
}

TEST(Gadget, TheCallerSentAwayByACostSummonsNothing) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card gadget = board.Place(me, LOCATION_DECK, kGadget);
  // Destroyed with the reason of a cost, the Caller was destroyed neither by battle nor by an
  // effect. The Gadget in the Deck shows that a target was not what it lacked.
  board.Do(me, [caller](const Call&) { Duel::Destroy(caller, REASON_COST); })
      .NeverOffering(caller)
      .Resolve();
  EXPECT_TRUE(gadget.IsLocation(LOCATION_DECK));
}

TEST(Gadget, TheDeclaredSpellIsLockedOnlyWhileMyMonsterAttacks) {
  Board board;
  Card declarer = board.Place(me, LOCATION_HAND, kDeclarer);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  Card trap = board.PlaceQuick(opponent);
  // The option picks the type to lock: 0 is Monster, 1 is Spell and 2 is Trap across these tests.
  board.Summon(declarer).Trigger(declarer).Option(1).Resolve();
  // The lock is already in place but no monster of mine is attacking, so the Spell stays open.
  EXPECT_TRUE(board.CanActivate(spell));
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.ToBattlePhase().Resolve();
  // The Trap answers the same attack from which the Spell is shut out: the lock covers the
  // declared type and no other.
  board.Attack(declarer, target).NeverOffering(spell).Respond(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  // The declarer's 1500 against 0. A Spell that had slipped through would have added 100 and left
  // 6600.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
}

TEST(Gadget, ADeclaredMonsterLocksEveryMonsterEffectButNotMyOwn) {
  Board board;
  Card declarer = board.Place(me, LOCATION_HAND, kDeclarer);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  board.Summon(declarer).Trigger(declarer).Option(0).Resolve();
  board.ToBattlePhase().Resolve();
  // Their monster is the attack target and stays silent, while my monster of the same declared
  // type answers and recovers 100 for me.
  board.Attack(declarer, theirs).NeverOffering(theirs).Respond(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
  // 1500 against the default 1000 costs the opponent 500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500);
}

// Destroyed by the battle and gone to my Graveyard, my monster's attack still goes on to the end
// of that battle: the lock bites through the rest of its Damage Step, and ends with it.
TEST(Gadget, TheLockHoldsToTheEndOfTheBattleThatDestroyedTheAttacker) {
  Board board;
  Card declarer = board.Place(me, LOCATION_HAND, kDeclarer);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  // The flag lets the Trap be used in the Damage Step. Without it the timing alone would keep it
  // closed, and the test would say nothing about the lock.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
  board.Summon(declarer).Trigger(declarer).Option(2).Resolve();
  board.ToBattlePhase().Resolve();
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // 1000 against 2000: the attacker is destroyed in the middle of the battle, and the Trap must
  // still not be offered.
  board.Attack(attacker, wall).NeverOffering(trap).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.CanActivate(trap));
}

// Banished and put back by its own trigger as it attacks, it is a new card that attacks nothing:
// the opponent may answer with the declared type at once.
TEST(Gadget, TheLockEndsWithAnAttackerThatCameBackANewCard) {
  Board board;
  Card declarer = board.Place(me, LOCATION_HAND, kDeclarer);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
  board.Summon(declarer).Trigger(declarer).Option(2).Resolve();
  // The move is forced, so it needs no answer in the script of the attack below.
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, /*forced=*/true);
  board.ToBattlePhase().Resolve();
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, wall).Respond(trap).Resolve();
  // Only the Trap's 100 has changed the opponent's Life Points.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Gadget, TheLockStaysAfterTheDeclarerLeaves) {
  Board board;
  Card declarer = board.Place(me, LOCATION_HAND, kDeclarer);
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  board.Summon(declarer)
      .Trigger(declarer)
      .Option(1)
      .Meanwhile([declarer] { Duel::SendtoGrave(declarer, REASON_RULE); })
      .Resolve();
  board.ToBattlePhase().Resolve();
  board.Attack(attacker).NeverOffering(spell).Resolve();
  // The default attacker hits directly for 1000; a Spell let through would have left 7100.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(Gadget, TheDeclarerTakesAnotherGadgetNameOncePerTurn) {
  constexpr Passcode kOther = kCaller;
  Board board;
  Card declarer = board.Place(me, LOCATION_MZONE, kDeclarer);
  board.Activate(declarer).Announce(kOther).Resolve();
  EXPECT_TRUE(declarer.IsCode(kOther));
  EXPECT_FALSE(board.CanActivate(declarer));
  board.EndTurn().Resolve();
  // The borrowed name lasts for the turn only.
  EXPECT_TRUE(declarer.IsCode(kDeclarer));
}

// On card data of one's own with no other GADGET monster, there is no name to declare and the
// effect is not offered: not for a GADGET Spell, a monster of no archetype or a second copy. A
// GADGET monster of another name in the duel gives it one.
TEST(Gadget, TheDeclarerIsNotOfferedWithoutAnotherGadgetName) {
  // Restricts the card data to the declarer's own row, so the names that can be declared come from
  // that row and from the cards placed in the duel.
  Board board({.rows = {kDeclarer}});
  Card declarer = board.Place(me, LOCATION_MZONE, kDeclarer);
  board.Place(me, LOCATION_HAND, kDeclarer);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_GADGET}});
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE});
  EXPECT_FALSE(board.CanActivate(declarer));
  // The opponent's Graveyard is enough: neither the owner nor the place of the other Gadget
  // matters.
  Card other = board.Place(opponent, LOCATION_GRAVE, kGadget);
  board.Activate(declarer).Announce(other.GetCode()).Resolve();
  EXPECT_TRUE(declarer.IsCode(other.GetCode()));
}

TEST(Gadget, TheDeclarerExcludesTheNameItBearsAtEachUse) {
  Board board;
  Card declarer = board.Place(me, LOCATION_MZONE, kDeclarer);
  // A reference to the table that belongs to the passcode, not a copy. The filter is written there
  // at each use, so it is read inside Inspect, while that use's link is waiting.
  const Module& module = *Duel::GetMetatable(kDeclarer);
  // The filter is in postfix order: Gadget archetype, not this code, AND, Monster, AND. The order
  // of the elements counts, since each AND joins the two results before it.
  auto excluded = [&](Passcode code) {
    return std::vector<std::int64_t>{SET_GADGET,    OPCODE_ISSETCARD, code,
                                     OPCODE_ISCODE, OPCODE_NOT,       OPCODE_AND,
                                     TYPE_MONSTER,  OPCODE_ISTYPE,    OPCODE_AND};
  };
  board.Activate(declarer)
      .Announce(kSearcher)
      .Inspect([&] { EXPECT_EQ(module.announce_filter, excluded(kDeclarer)); })
      .Resolve();
  EXPECT_TRUE(declarer.IsCode(kSearcher));
  // This change has no end, unlike the announced name, so after the turns below the declarer bears
  // the Caller's name.
  Effect lasting = SingleEffect(declarer, EFFECT_CHANGE_CODE).SetValue(kCaller).Register();
  // Two turns pass: the first ends the announced name, and the second makes it my turn again with
  // a new use.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Its own printed name can now be declared, because the name left out is the one it bears at the
  // time, the Caller's.
  board.Activate(declarer)
      .Announce(kDeclarer)
      .Inspect([&] { EXPECT_EQ(module.announce_filter, excluded(kCaller)); })
      .Resolve();
  EXPECT_TRUE(lasting);
}

TEST(Gadget, ADeclarerTurnedFaceDownKeepsItsName) {
  Board board;
  Card declarer = board.Place(me, LOCATION_MZONE, kDeclarer);
  board.Activate(declarer)
      .Announce(kCaller)
      .Meanwhile([declarer] { Duel::ChangePosition(declarer, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-down before resolution, it does not receive the announced name.
  EXPECT_TRUE(declarer.IsCode(kDeclarer));
}

// What the Caller summons from the hand or the Deck is chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(Gadget, TheCallersSummonsAreDeclaredForNoPlayer) {
  {
    // The opponent has to be the turn player to Normal Summon the Caller.
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_HAND, {.race = RACE_MACHINE});
    board.Summon(caller)
        .Trigger(caller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    Board board;
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    board.Place(opponent, LOCATION_DECK, kGadget);
    board.Destroy(me, caller)
        .By(opponent)
        .Trigger(caller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

}  // namespace
