/*
 * Plays the effects of a family of Machine monsters, their Fusion and Xyz monsters and the cards
 * that support them, and checks the outcomes on a simulated duel board. A typical test lays out
 * cards with Place or Fill, starts an action that yields a Play, scripts the answers on it, and
 * reads locations, life points or what may still be activated after Resolve. Order matters within
 * a test: once-per-turn limits and Special Summon locks outlast the action that set them, so loops
 * build a new Board for each row. The two tests after the anonymous namespace let the opponent use
 * the cards and inspect what an effect declares before it resolves.
 */
#include "board.h"

namespace {

constexpr Passcode kCyberDragon = CARD_CYBER_DRAGON;
constexpr Passcode kCore = 1142880;
constexpr Passcode kDrei = 26439287;
constexpr Passcode kHerz = 29975188;
constexpr Passcode kVier = 23893227;
constexpr Passcode kNachster = 19715246;
constexpr Passcode kTrap = 12670770;
const Plain kLightMachine = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE};
// The default Plain serves as the monster that is no Machine. The lock tests need it refused where
// kLightMachine is allowed, so a Machine default would defeat them.
const Plain kWarrior = {};

// ---- Main Deck monsters

TEST(CyberDragon, TheNamedMonstersAreCyberDragonOnlyWhereTheyKeepTheName) {
  Board board;
  // Each location is asked of a newly placed card, not of one card moved around. The hand is where
  // these three lose the name, and TheEndTakesOnlyCardsNamedCyberDragonThenAndThere relies on that
  // when it leaves a kCore there.
  for (Passcode code : {kCore, kHerz, kVier}) {
    EXPECT_TRUE(board.Place(me, LOCATION_MZONE, code).IsCode(kCyberDragon));
    EXPECT_TRUE(board.Place(me, LOCATION_GRAVE, code).IsCode(kCyberDragon));
    EXPECT_FALSE(board.Place(me, LOCATION_HAND, code).IsCode(kCyberDragon));
  }
  // kDrei stands outside the loop because it keeps the name on the field but, unlike the other
  // three, not in the Graveyard.
  EXPECT_TRUE(board.Place(me, LOCATION_MZONE, kDrei).IsCode(kCyberDragon));
  EXPECT_FALSE(board.Place(me, LOCATION_GRAVE, kDrei).IsCode(kCyberDragon));
}

TEST(CyberDragon, TheCoreComesFromTheHandForAnotherMonsterOncePerTurnByName) {
  Board board;
  Card core = board.Place(me, LOCATION_HAND, kCore);
  Card copy = board.Place(me, LOCATION_HAND, kCore);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card fodder = board.Place(me, LOCATION_HAND, kWarrior);
  // The discard is named because copy is a monster in the hand too. If copy were discarded
  // instead, the check on it below would have no card in the hand to ask about.
  board.Activate(core, 0).Choose({fodder}).Resolve();
  EXPECT_TRUE(core.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(copy, 0));  // a monster is left: the spell
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

// The hand holds only core and a Spell, so a refusal shows two things at once: the Spell is no
// valid discard, and core cannot be discarded for its own summon.
TEST(CyberDragon, TheCoreDiscardsOnlyAMonster) {
  Board board;
  Card core = board.Place(me, LOCATION_HAND, kCore);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(core, 0));
}

TEST(CyberDragon, TheCoreRevivesAMachineWithExactly2100AttackOrDefense) {
  struct Row {
    Race race;
    int attack, defense;
    bool offered;
  };
  // One value of exactly 2100 is enough, even with the other at 0. The 2200 row rules out a test
  // for "at least 2100", the 2000 row one for "at most", and the Warrior has both values right and
  // fails by race alone.
  for (Row row : {Row{RACE_MACHINE, 2100, 0, true},
                  {RACE_MACHINE, 0, 2100, true},
                  {RACE_MACHINE, 2000, 1000, false},
                  {RACE_MACHINE, 2200, 2000, false},
                  {RACE_WARRIOR, 2100, 2100, false}}) {
    Board board;
    Card core = board.Place(me, LOCATION_HAND, kCore);
    Card revived = board.Place(me, LOCATION_GRAVE,
                               {.race = row.race, .attack = row.attack, .defense = row.defense});
    if (row.offered) {
      board.Summon(core).Trigger(core).Resolve();
      EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
    } else {
      // The refused rows demand that the effect is not even offered. A check that the card stayed
      // in the Graveyard would also pass if the effect were offered and then did nothing.
      board.Summon(core).NeverOffering(core).Resolve();
    }
  }
}

TEST(CyberDragon, TheCoreLocksToMachinesEvenWhenItsTargetIsGone) {
  Board board;
  Card core = board.Place(me, LOCATION_HAND, kCore);
  Card revived = board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .attack = 2100});
  // The target is banished while the trigger waits to resolve, so nothing can be revived. The lock
  // must be set all the same, which means that it cannot depend on a successful summon.
  board.Summon(core)
      .Trigger(core)
      .Meanwhile([&] { Duel::Remove(revived, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  Card warrior = board.Place(me, LOCATION_HAND, kWarrior);
  Card machine = board.Place(me, LOCATION_HAND, kLightMachine);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, machine));
  // The lock binds one player, not the whole board: the opponent may still summon a default card.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
}

TEST(CyberDragon, TheCoreMayDeclineAndThenLocksNothingAndItsReviveIsOncePerTurnByName) {
  Board board;
  Card core = board.Place(me, LOCATION_HAND, kCore);
  Card copy = board.Place(me, LOCATION_HAND, kCore);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .attack = 2100});
  Card second = board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .attack = 2100});
  // Declining has to leave both the lock and the use by name untouched. The Warrior check that
  // follows covers the first, and copy triggering in the same turn covers the second.
  board.Summon(core).Decline(core).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kWarrior)));
  // The Normal Summon of this turn went to core, so copy arrives by an effect, which the trigger
  // accepts as well. Naming second leaves the other Machine in the Graveyard for the last step.
  board.SummonByEffect(copy).Trigger(copy).Choose({second}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  // The Machine that was not chosen is still a legal target in the Graveyard, so third stays
  // silent because the name's use is spent and not for want of something to revive.
  Card third = board.Place(me, LOCATION_HAND, kCore);
  board.SummonByEffect(third).NeverOffering(third).Resolve();
}

TEST(CyberDragon, TheCoreStillRevivesWhenItsSummonWasNotTheLastThingDone) {
  Board board;
  Card core = board.Place(me, LOCATION_HAND, kCore);
  Card revived = board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE, .attack = 2100});
  // This card gives the effect something to do after the summon. The summon is then no longer the
  // last event, and a trigger that insists on that timing would miss its chance.
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(core, after).Trigger(core).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
}

TEST(CyberDragon, TwoHerzStrengthenEachOtherAndEveryCyberDragon) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kHerz);
  Card second = board.Place(me, LOCATION_MZONE, kHerz);
  Card dragon = board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kCyberDragon);
  // The plain dragon gains 1000 from two Herz, which is 500 from each. A Herz also ends 1000 above
  // its own value, so it counts its own bonus besides the other's. The opposing dragon stays at
  // 1600 because the bonus covers only its controller's side.
  EXPECT_EQ(first.GetAttack(), 1100 + 1000);
  EXPECT_EQ(second.GetDefense(), 1600 + 1000);
  EXPECT_EQ(dragon.GetAttack(), 1600 + 1000);
  EXPECT_EQ(theirs.GetAttack(), 1600);
}

TEST(CyberDragon, HerzAnswersOnlyItsPlayersFaceUpCyberDragon) {
  struct Row {
    Player summoner;
    Passcode code;
    Position position;
    bool offered;
    bool amid_an_effect = false;  // and not the last thing it did
  };
  // No row uses kCyberDragon itself: the summoned card counts by the name it carries once it is
  // face-up on the field, although kCore and kVier lack that name in the hand. The two refusals
  // change one thing each against the first row, the summoning player or the position.
  for (Row row : {Row{me, kCore, POS_FACEUP_ATTACK, true},
                  {me, kVier, POS_FACEUP_ATTACK, true},
                  {opponent, kCore, POS_FACEUP_ATTACK, false},
                  {me, kCore, POS_FACEDOWN_DEFENSE, false},
                  {me, kDrei - 0, POS_FACEUP_ATTACK, true},
                  {me, kCore, POS_FACEUP_ATTACK, true, true}}) {
    Board board;
    Card herz = board.Place(me, LOCATION_HAND, kHerz);
    Card summoned = board.Place(row.summoner, LOCATION_HAND, row.code);
    Card after = board.Place(me, LOCATION_HAND);
    Play play = row.amid_an_effect
                    ? board.SummonAmidEffect(summoned, after, {.position = row.position})
                    : board.SummonByEffect(summoned, {.position = row.position});
    if (row.offered) {
      play.Trigger(herz).Resolve();
      // herz has to arrive in face-up Defense Position even though the summoned card came in
      // Attack Position, so it must not copy the position of the card that it answers.
      EXPECT_TRUE(herz.IsLocation(LOCATION_MZONE) && herz.IsPosition(POS_FACEUP_DEFENSE));
    } else {
      play.NeverOffering(herz).Resolve();
    }
  }
}

TEST(CyberDragon, HerzComesOncePerTurnByNameAndMayStayInTheHand) {
  Board board;
  Card herz = board.Place(me, LOCATION_HAND, kHerz);
  Card copy = board.Place(me, LOCATION_HAND, kHerz);
  // Both copies see the same summon and both may refuse. A refusal does not spend the use by name,
  // which is why herz can still answer the next summon in the same turn.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kCyberDragon))
      .Decline(herz)
      .Decline(copy)
      .Resolve();
  EXPECT_TRUE(herz.IsLocation(LOCATION_HAND));
  board.Summon(board.Place(me, LOCATION_HAND, kCyberDragon)).Trigger(herz).Resolve();
  // copy is still in the hand and a fitting monster arrives, so the only thing that can keep it
  // silent is the use that herz has just made.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kCyberDragon)).NeverOffering(copy).Resolve();
}

TEST(CyberDragon, VierSearchesACyberSpellOrTrapWhenNormalSummoned) {
  Board board;
  Card vier = board.Place(me, LOCATION_HAND, kVier);
  Card trap = board.Place(me, LOCATION_DECK, kTrap);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_CYBER}});  // a monster: left in the Deck
  // The search is scripted with Forced, not with Trigger as an optional effect would be: its
  // player gets no chance to decline it.
  board.Summon(vier).Forced(vier).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  // A card added from the Deck by its kind has to be shown, since the opponent could not otherwise
  // tell that it was a legal choice.
  EXPECT_TRUE(board.WasShown(trap, opponent));
}

TEST(CyberDragon, VierResolvesWithNothingToSearchAndThenItsGraveyardEffectWaits) {
  Board board;
  Card vier = board.Place(me, LOCATION_HAND, kVier);
  Card buried = board.Place(me, LOCATION_GRAVE, kVier);
  // These monsters are no answer to the search, so it comes up empty, but they give the Graveyard
  // effect of buried something to summon. Without them its refusal below would prove nothing about
  // the shared limit.
  board.Place(me, LOCATION_DECK, kCore);
  board.Place(me, LOCATION_DECK, kCore);
  board.Place(opponent, LOCATION_MZONE);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Summon(vier).Forced(vier).Resolve();
  // The hand shrinks by vier alone: the forced search has resolved without adding a card.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1);
  Duel::SendtoGrave(vier, REASON_EFFECT);
  EXPECT_FALSE(board.CanActivate(buried));
  // Two turn ends lead back to my own turn, where the limit has been lifted and the same effect on
  // the same board is allowed.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(buried).Resolve();  // and the reverse: no copy searches this turn
  Card trap = board.Place(me, LOCATION_DECK, kTrap);
  Card copy = board.Place(me, LOCATION_HAND, kVier);
  // A fitting trap is now in the Deck, so a search would succeed if it came. It stays there
  // because the Graveyard effect has already used up this turn, even though the search is
  // otherwise forced.
  board.Summon(copy).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
}

TEST(CyberDragon, VierSummonsFromTheDeckOnlyWhenTheOpponentAloneHasMonsters) {
  // Variant 0 gives a monster to the opponent alone, variant 1 to nobody and variant 2 to both
  // players. Only the first meets the condition; the others stop after checking the refusal.
  for (int variant = 0; variant < 3; ++variant) {
    Board board;
    Card vier = board.Place(me, LOCATION_GRAVE, kVier);
    Card copy = board.Place(me, LOCATION_GRAVE, kVier);
    Card called = board.Place(me, LOCATION_DECK, kCore);
    board.Place(me, LOCATION_DECK, kLightMachine);  // not of the line
    if (variant != 1) board.Place(opponent, LOCATION_MZONE);
    if (variant == 2) board.Place(me, LOCATION_MZONE);
    if (variant != 0) {
      EXPECT_FALSE(board.CanActivate(vier));
      continue;
    }
    board.Activate(vier).Resolve();
    EXPECT_TRUE(vier.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    // Sending the summoned monster away restores the state that vier met, with the opponent alone
    // controlling a monster. Otherwise copy would already fail on that condition.
    Duel::SendtoGrave(called, REASON_EFFECT);
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

// The opponent's monster lets it act; the rest of the board is laid out by each test.
Card Nachster(Board& board) {
  board.Place(opponent, LOCATION_MZONE);
  return board.Place(me, LOCATION_HAND, kNachster);
}

TEST(CyberDragon, NachsterSummonsItselfThenACyberDragonAndLocksToMachines) {
  Board board;
  Card nachster = Nachster(board);
  Card dragon = board.Place(me, LOCATION_DECK, kCyberDragon);
  // There is room for both monsters, so the dragon could be either summoned or equipped, and the
  // option picks the summon. String 3 of kNachster is that answer.
  board.Activate(nachster, 0).Choose({dragon}).Option(aux::Stringid(kNachster, 3)).Resolve();
  EXPECT_TRUE(nachster.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kWarrior)));
  Card copy = board.Place(me, LOCATION_HAND, kNachster);
  // No Normal Summon has been made this turn, so a spent one is not the reason for this refusal.
  EXPECT_FALSE(board.CanSummon(copy));
  // A new dragon goes into the Deck because the first has left it. With a target, free zones and
  // an opposing monster in place, the refusal of copy comes down to the use by name.
  board.Place(me, LOCATION_DECK, kCyberDragon);
  EXPECT_FALSE(board.CanActivate(copy, 0));
}

TEST(CyberDragon, NachsterWithTwoFreeZonesMaySummonTheDragon) {
  Board board;
  Card nachster = Nachster(board);
  // Three fillers leave two of the five Main Monster Zones. nachster takes one on arrival and the
  // dragon the other, so this is the tightest board on which the summon is still an option.
  board.Fill(me, LOCATION_MZONE, 3, kLightMachine);
  Card dragon = board.Place(me, LOCATION_DECK, kCyberDragon);
  board.Activate(nachster, 0).Option(aux::Stringid(kNachster, 3)).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
}

TEST(CyberDragon, NachsterNeedsAnOpposingMonster) {
  Board board;
  // The Nachster helper is not used here because it would bring the opposing monster whose absence
  // is being tested.
  Card nachster = board.Place(me, LOCATION_HAND, kNachster);
  board.Place(me, LOCATION_DECK, kCyberDragon);
  EXPECT_FALSE(board.CanActivate(nachster, 0));
}

TEST(CyberDragon, NachsterWithOneFreeZoneOnlyEquipsAndThenReturnsTheEquippedDragon) {
  Board board;
  Card nachster = Nachster(board);
  // Four fillers leave a single zone, and nachster itself takes it. Only the equip is then
  // possible, so there is nothing to choose between.
  Group fillers = board.Fill(me, LOCATION_MZONE, 4, kLightMachine);
  Card dragon = board.Place(me, LOCATION_DECK, kCyberDragon);
  Card polymerization =
      board.Place(me, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  board.Activate(nachster, 0).Choose({dragon}).Resolve();  // asks no option
  // The second effect works on the equipped dragon, so the test stops here if the equip failed;
  // the later steps would only give misleading errors.
  ASSERT_EQ(dragon.GetEquipTarget(), nachster);
  board.Activate(nachster, 1).Choose({dragon}).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(polymerization.IsLocation(LOCATION_HAND));
  // nachster and the four fillers hold all five zones, so one has to be freed before another
  // monster can be placed. The Polymerization put into the Deck gives the search a card to find,
  // so a lack of one is not what refuses the second use.
  Duel::SendtoGrave(fillers[0], REASON_EFFECT);
  board.Place(me, LOCATION_MZONE, kCyberDragon);
  board.Place(me, LOCATION_DECK, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(nachster, 1));
}

TEST(CyberDragon, NachsterCannotActWithoutRoomForTheDragon) {
  Board board;
  Card nachster = Nachster(board);
  board.Fill(me, LOCATION_MZONE, 4, kLightMachine);
  // The one free monster zone is needed by nachster, and five Continuous Spells take the place of
  // an Equip Card. The dragon in the Deck could go nowhere, so the activation itself must be
  // refused.
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_DECK, kCyberDragon);
  EXPECT_FALSE(board.CanActivate(nachster, 0));
}

TEST(CyberDragon, NachsterLocksEvenWhenItCouldNotArrive) {
  Board board;
  Card nachster = Nachster(board);
  Card dragon = board.Place(me, LOCATION_DECK, kCyberDragon);
  // nachster leaves the hand after the activation but before the resolution. Its own summon fails
  // and the dragon stays in the Deck, yet the Machine lock has to apply regardless.
  board.Activate(nachster, 0)
      .Meanwhile([&] { Duel::SendtoGrave(nachster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kWarrior)));
}

// ---- The Continuous Trap

TEST(CyberDragon, TheTrapBanishesOnceATurnTheActivationIncluded) {
  // Turning the trap up asks whether to banish at once. Yes spends the use of the turn there; No
  // leaves it for the effect of the face-up trap later in the same turn. The final refusal must
  // hold on both paths.
  for (bool at_activation : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(opponent, LOCATION_MZONE, kCyberDragon);  // either side's counts
    Card first = board.Place(me, LOCATION_DECK, kLightMachine);
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE});
    // With two LIGHT Machines in the Deck, one is left after the banishment. The last refusal is
    // therefore due to the limit and not to an empty Deck.
    Card second = board.Place(me, LOCATION_DECK, kLightMachine);
    Play play = board.Activate(trap, Which::kStandard);
    if (at_activation) {
      play.Yes().Choose({first}).Resolve();
      EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
    } else {
      play.No().Resolve();
      board.Activate(trap, 0).Choose({second}).Resolve();
      EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED));
    }
    EXPECT_FALSE(board.CanActivate(trap, 0));
  }
}

TEST(CyberDragon, TheTrapBanishesNothingOnceItHasLeft) {
  Board board;
  // The trap starts face-up so that effect 0 can be used directly, without the activation of the
  // card and the question that comes with it.
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card machine = board.Place(me, LOCATION_DECK, kLightMachine);
  // The trap returns to the hand between activation and resolution. The effect still resolves but
  // must do nothing, so a fitting Machine stays in the Deck.
  board.Activate(trap, 0).Meanwhile([&] { Duel::SendtoHand(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_DECK));
}

TEST(CyberDragon, TheTrapBanishesOnlyWhileACyberDragonIsFaceUp) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  // The dragon is there but face-down, and the Deck does hold a Machine to banish. The trap may
  // still be turned up; only its banishing effect is closed, both at that moment and afterwards.
  board.Place(me, LOCATION_MZONE, kCyberDragon, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_DECK, kLightMachine);
  board.Activate(trap, Which::kStandard).Resolve();  // asks nothing
  EXPECT_FALSE(board.CanActivate(trap, 0));
}

TEST(CyberDragon, TheTrapEndsAtTheThirdStandbyAndBringsBackTheBanishedMachines) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Activate(trap, Which::kStandard).Resolve();
  Card first = board.Place(me, LOCATION_REMOVED, kLightMachine);
  Card second = board.Place(me, LOCATION_REMOVED, kLightMachine);
  Card dark =
      board.Place(me, LOCATION_REMOVED, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Turns alternate, so my Standby Phases come with the second, fourth and sixth turn end. The
  // trap has to outlast the first five ends, which include two of those phases, and the sixth
  // brings the third.
  for (int turn = 0; turn < 5; ++turn) {
    board.EndTurn().Resolve();
    EXPECT_TRUE(trap.IsOnField());
  }
  board.EndTurn().Forced(trap).Choose({first, second}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  EXPECT_TRUE(dark.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsOnField());
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

// Only my Standby Phases after the activation count: one in which it is activated does not.
TEST(CyberDragon, TheTrapLeavesOutTheStandbyPhaseOfItsActivation) {
  for (bool in_standby : {true, false}) {
    SCOPED_TRACE(in_standby);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.EndTurn().Resolve();
    if (in_standby) {
      // The second turn end begins my own turn, so the predicate first holds in my Standby Phase
      // and the trap is activated inside it. The other branch passes that phase and activates the
      // trap afterwards, in the same turn.
      board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, trap).Resolve();
    } else {
      board.EndTurn().Resolve();
      board.Activate(trap, Which::kStandard).Resolve();
    }
    // A trap that had never been turned up would also stay on the field, so the survival checks in
    // the loop mean something only once it is known to be face-up.
    ASSERT_TRUE(trap.IsOnField() && trap.IsFaceup());
    // The check comes before each turn end, so the trap must last through turn 10 and be gone once
    // turn 11 has begun. Both ways of activating it have to lead to the same turn.
    while (Duel::GetTurnCount() < 11) {
      EXPECT_TRUE(trap.IsOnField()) << Duel::GetTurnCount();
      board.EndTurn().Resolve();
    }
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
    // The trap leaves by a rule and not as something an effect destroyed, and the reason recorded
    // on the card has to say so.
    EXPECT_TRUE(trap.IsReason(REASON_RULE));
  }
}

TEST(CyberDragon, TheTrapBringsBackOneAtATimeUnderTheSpirit) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_REMOVED, 2, kLightMachine);
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  // Two Machines are banished and the zones are free, but the Spirit forbids summoning several
  // monsters at the same time, so only one may be picked. Destruction by the opponent starts the
  // return just as the third Standby Phase does.
  board.Destroy(opponent, trap).Forced(trap).ChooseAny(1).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(CyberDragon, TheTrapDestroysNothingWithoutRoomForTheMachines) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Full zones make the summon impossible. The effect is still forced to trigger, but the
  // destruction of my Spells and Traps has to hang on the summon, so spell remains.
  board.Fill(me, LOCATION_MZONE, 5);
  board.Place(me, LOCATION_REMOVED, kLightMachine);
  board.Destroy(opponent, trap).Forced(trap).Resolve();
  EXPECT_TRUE(spell.IsOnField());
}

TEST(CyberDragon, TheTrapCannotBringThemBackAfterTheBattlePhase) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_REMOVED, 2, kLightMachine);
  // Entering the Battle Phase is enough to rule out the return in Main Phase 2, even without an
  // attack. This is the counterpart to the return itself closing the Battle Phase.
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  board.Destroy(opponent, trap).NeverOffering(trap).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// ---- The Extra Deck line

constexpr Passcode kEnd = 1546123;
constexpr Passcode kEternity = 30275298;
constexpr Passcode kNova = 10443957;
constexpr Passcode kBase = 58069384;
constexpr Passcode kOverload = 18597560;
constexpr Passcode kFusionist = 29719112;
constexpr Passcode kDoubler = 23171610;
constexpr Passcode kSearched = 37630732;

// Turns a bare Spell into a general Fusion Summon card, so the tests depend on the recipe of the
// Fusion monster and not on the text of a particular Spell. The card goes to the hand, from where
// the tests activate it.
Card FusionSpell(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  return spell;
}

TEST(CyberDragon, TheEndTakesOnlyCardsNamedCyberDragonThenAndThere) {
  // Only kDrei moves between the rows. The kCyberDragon in the hand and the kVier on the field
  // count in both, which makes two materials; kDrei is the third only on the field, where it has
  // the name. The recipe needs three.
  for (bool on_field : {false, true}) {
    Board board;
    Card end = board.Place(me, LOCATION_EXTRA, kEnd);
    board.Place(me, LOCATION_HAND, kCyberDragon);
    board.Place(me, LOCATION_HAND, kCore);  // not yet named so
    board.Place(me, on_field ? LOCATION_MZONE : LOCATION_HAND, kDrei);
    board.Place(me, LOCATION_MZONE, kVier);
    Card spell = FusionSpell(board);
    if (!on_field) {
      EXPECT_FALSE(board.CanActivate(spell));
      continue;
    }
    // Attacking a Defense Position monster normally deals no damage. Here 4000 attack against 1000
    // defense costs the opponent the difference of 3000, leaving 5000, so the attack pierces.
    Card defender =
        board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
    board.Activate(spell).ChooseAny(3).Resolve();
    ASSERT_TRUE(end.IsFusionSummoned());
    board.Attack(end, defender).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000);
  }
}

TEST(CyberDragon, EternityTakesMachinesWhoseAttackIsNow2100) {
  Board board;
  Card eternity = board.Place(me, LOCATION_EXTRA, kEternity);
  board.Fill(me, LOCATION_MZONE, 2,
             {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 2100});
  Card raised = board.Place(me, LOCATION_MZONE,
                            {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 2000});
  Card spell = FusionSpell(board);
  // Two Machines stand at 2100 and the third at 2000, one material short. The raise of 100 then
  // makes it 2100, so the recipe reads the current attack and not the printed value.
  EXPECT_FALSE(board.CanActivate(spell));
  step::Give(raised, raised, EFFECT_UPDATE_ATTACK, 100);
  Card doubler = board.Place(me, LOCATION_DECK, {.code = kDoubler, .type = TYPE_SPELL});
  board.Activate(spell).ChooseAny(3).Trigger(eternity).Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_HAND));
  // The search costs 4000 of the 8000 life points. EternitySearchesOnlyAfterAnAllLightFusionSummon
  // checks that nothing is lost when it is declined.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 4000);
}

// Summoned again by an effect that only treats it as Fusion Summoned, it has no materials, and an
// empty material group counts as all LIGHT, whatever its earlier life's were.
TEST(CyberDragon, EternitySearchesAfterASummonWithoutMaterials) {
  Board board;
  Card eternity = board.Place(me, LOCATION_EXTRA, kEternity);
  board.Fill(me, LOCATION_MZONE, 2,
             {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 2100});
  board.Place(me, LOCATION_MZONE,
              {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE, .attack = 2100});
  Card doubler = board.Place(me, LOCATION_DECK, {.code = kDoubler, .type = TYPE_SPELL});
  // The DARK material closes the search on the first summon. That gives the second summon its
  // meaning: if the earlier materials were remembered, the search would be refused again.
  board.Activate(FusionSpell(board)).ChooseAny(3).NeverOffering(eternity).Resolve();
  ASSERT_TRUE(eternity.IsFusionSummoned());
  Duel::SendtoGrave(eternity, REASON_RULE);
  board.SummonByEffect(eternity, {.type = SUMMON_TYPE_FUSION, .ignore_revive_limit = true})
      .Trigger(eternity)
      .Resolve();
  EXPECT_EQ(eternity.GetMaterialCount(), 0);
  EXPECT_TRUE(doubler.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 4000);
}

TEST(CyberDragon, EternitySearchesOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kEternity);
  Card second = board.Place(me, LOCATION_EXTRA, kEternity);
  // Two copies are in the Deck so that one remains after the first search; second must not be
  // silent merely because nothing is left to find.
  Group doublers = board.Fill(me, LOCATION_DECK, 2, {.code = kDoubler, .type = TYPE_SPELL});
  Plain light = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 2100};
  board.Fill(me, LOCATION_MZONE, 3, light);
  board.Activate(FusionSpell(board))
      .Choose({first})
      .ChooseAny(3)
      .Trigger(first)
      .Choose({doublers[0]})
      .Resolve();
  // The first three materials are used up, so a new set is dealt to the hand. These are all LIGHT
  // as well, which leaves the use by name as the reason for silence.
  board.Fill(me, LOCATION_HAND, 3, light);
  board.Activate(FusionSpell(board)).Choose({second}).ChooseAny(3).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsFusionSummoned());
}

TEST(CyberDragon, EternitySearchesAfterAFusionSummonThatWasNotTheLastThingDone) {
  Board board;
  Card eternity = board.Place(me, LOCATION_EXTRA, kEternity);
  Card doubler = board.Place(me, LOCATION_DECK, {.code = kDoubler, .type = TYPE_SPELL});
  Card material = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  Card after = board.Place(me, LOCATION_HAND);
  board
      .Do(me,
          [&](const Call& call) {
            // No Fusion procedure runs here, so the material has to be recorded before the summon
            // for the trigger to find one LIGHT card. ignore_conditions lets the monster arrive
            // without its recipe being met.
            eternity.SetMaterial(Group(material));
            Duel::SpecialSummon(eternity, call.tp,
                                {.type = SUMMON_TYPE_FUSION, .ignore_conditions = true});
            // The break separates what follows from the summon, so the card sent to the Graveyard
            // becomes the last thing done and the summon does not.
            Duel::BreakEffect();
            Duel::SendtoGrave(after, REASON_EFFECT);
          })
      .Trigger(eternity)
      .Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_HAND));
}

TEST(CyberDragon, EternitySearchesOnlyAfterAnAllLightFusionSummon) {
  // Variant 0 fuses three LIGHT Machines, variant 1 replaces one with a DARK Machine, and variant
  // 2 revives the monster without calling it a Fusion Summon. Only the first may offer the search,
  // and there it is declined to show that it is optional.
  for (int variant = 0; variant < 3; ++variant) {
    Board board;
    Card eternity = board.Place(me, variant == 2 ? LOCATION_GRAVE : LOCATION_EXTRA, kEternity);
    board.Place(me, LOCATION_DECK, {.code = kDoubler, .type = TYPE_SPELL});
    Play play = [&] {
      if (variant == 2) return board.SummonByEffect(eternity, {.ignore_conditions = true});
      board.Fill(me, LOCATION_MZONE, 2,
                 {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 2100});
      board.Place(me, LOCATION_MZONE,
                  {.attribute = variant == 0 ? ATTRIBUTE_LIGHT : ATTRIBUTE_DARK,
                   .race = RACE_MACHINE,
                   .attack = 2100});
      return board.Activate(FusionSpell(board)).ChooseAny(3);
    }();
    if (variant == 0) {
      play.Decline(eternity).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 8000);
    } else {
      play.NeverOffering(eternity).Resolve();
    }
    EXPECT_TRUE(eternity.IsLocation(LOCATION_MZONE));
  }
}

TEST(CyberDragon, EternityAttacksThreeTimesOnlyWhileStrengthened) {
  for (bool strengthened : {true, false}) {
    Board board;
    Card eternity = board.Place(me, LOCATION_MZONE, kEternity);
    // The higher total leaves room to count the damage of three direct attacks.
    Duel::SetLP(opponent, 20000);
    if (strengthened) step::Give(eternity, eternity, EFFECT_UPDATE_ATTACK, 100);
    for (int attack = 0; attack < 3; ++attack) {
      // The first attack is open in both rows, the second and third only with the 100 points
      // added. The final sum reads the attack value after the battles, so in the strengthened row
      // it multiplies the raised value by three.
      bool allowed = strengthened || attack == 0;
      EXPECT_EQ(board.CanAttack(eternity), allowed);
      if (allowed) board.Attack(eternity).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), 20000 - (strengthened ? 3 : 1) * eternity.GetAttack());
  }
}

TEST(CyberDragon, NovaTakesThreeLevel6LightMachines) {
  // Two fitting Level 6 monsters are fixed and only the third varies, first by attribute and then
  // by race, so each refused row has a single thing wrong.
  for (auto [attribute, race, offered] : {std::tuple(ATTRIBUTE_LIGHT, RACE_MACHINE, true),
                                          {ATTRIBUTE_DARK, RACE_MACHINE, false},
                                          {ATTRIBUTE_LIGHT, RACE_DRAGON, false}}) {
    Board board;
    Card nova = board.Place(me, LOCATION_EXTRA, kNova);
    board.Fill(me, LOCATION_MZONE, 2,
               {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .level = 6});
    board.Place(me, LOCATION_MZONE, {.attribute = attribute, .race = race, .level = 6});
    EXPECT_EQ(board.CanSpecialSummon(nova, Which::kStandard), offered);
  }
}

TEST(CyberDragon, NovaRisesOnItsBaseOnceATurnForEachPlayer) {
  Board board;
  Card nova = board.Place(me, LOCATION_EXTRA, kNova);
  Card copy = board.Place(me, LOCATION_EXTRA, kNova);
  Group bases = board.Fill(me, LOCATION_MZONE, 2, {.code = kBase, .type = TYPE_XYZ | TYPE_EFFECT});
  Card near_miss = board.Place(me, LOCATION_MZONE, kCyberDragon);
  // Offering pins down the whole list of legal bases before one is chosen. near_miss stands on the
  // same field and is missing from that list, so carrying the name kCyberDragon does not make a
  // monster a base.
  board.SpecialSummon(nova, 0).Offering({bases[0], bases[1]}).Choose({bases[0]}).Resolve();
  EXPECT_EQ(bases[0].GetOverlayTarget(), nova);
  // bases[1] is still on the field, so copy has something to be summoned on and is refused by the
  // turn limit alone. Two turn ends later the same summon on the same base is allowed.
  EXPECT_FALSE(board.CanSpecialSummon(copy, 0));
  EXPECT_TRUE(near_miss.IsOnField());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(copy, 0));
}

TEST(CyberDragon, NovaGains200ForEachMaterialAndAttachesAnAttackingMonster) {
  Board board;
  Card nova = board.Place(me, LOCATION_MZONE, kNova);
  for (int i = 0; i < 3; ++i) board.Attach(nova);
  // Three materials add 3 x 200 = 600. The monster attached below is a material like the others
  // and brings the bonus to 4 x 200 = 800.
  EXPECT_EQ(nova.GetAttack(), 2100 + 600);
  Card token = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_TOKEN});
  board.Affect(board.Place(opponent, LOCATION_MZONE), EFFECT_CANNOT_CHANGE_CONTROL);
  Card defending = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  Card attacking = board.Place(opponent, LOCATION_MZONE);
  // The opponent controls four monsters, but the token, the one whose control cannot change and
  // the one in Defense Position must all be left out of the choice.
  board.Activate(nova, Which::kOnly).Offering({attacking}).Resolve();
  EXPECT_EQ(attacking.GetOverlayTarget(), nova);
  EXPECT_TRUE(token.IsOnField() && defending.IsOnField());
  EXPECT_EQ(nova.GetAttack(), 2100 + 800);
  // A new monster in Attack Position supplies a legal target, so the refusal that follows is due
  // to the effect having been used this turn.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(nova, Which::kOnly));
}

TEST(CyberDragon, NovaNegatesItsOwnPlayersActivationToo) {
  Board board;
  Card nova = board.Place(me, LOCATION_MZONE, kNova);
  board.Attach(nova);
  board.Attach(nova);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Recovering 500 makes the fate of each Spell visible in the life points: 8000 means that it was
  // negated, 8500 that it resolved.
  Activation(spell).Does(action::Recover(500)).Register();
  Card again = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(again).Does(action::Recover(500)).Register();
  Group materials = nova.GetOverlayGroup();
  board.Activate(spell).Respond(nova).Choose({materials[0]}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // One material remains after the cost. nova could therefore pay again, and its silence on the
  // second Spell shows the limit and not an empty stack.
  EXPECT_EQ(nova.GetOverlayCount(), 1);
  board.Activate(again).NeverOffering(nova).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
}

TEST(CyberDragon, OverloadBringsOutALineFusionUntilTheNextEndPhase) {
  Board board;
  Card overload = board.Place(me, LOCATION_SZONE, kOverload);
  Card copy = board.Place(me, LOCATION_SZONE, kOverload);
  Card tribute = board.Place(me, LOCATION_MZONE, kCyberDragon);
  // This dragon and the second kEnd below are left over after the first activation. copy would
  // have both a Tribute and a Fusion monster, so its refusal must come from the limit by name.
  board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card end = board.Place(me, LOCATION_EXTRA, kEnd);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_MACHINE});
  board.Place(me, LOCATION_EXTRA, kEnd);
  board.Activate(overload).Choose({tribute}).Choose({end}).Resolve();
  ASSERT_TRUE(end.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(copy));
  EXPECT_FALSE(board.CanAttack(end));  // the opponent has no monster
  // The End Phase of the turn in which the Fusion arrived must spare it. The destruction belongs
  // to the End Phase of the following turn, which is the opponent's.
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsOnField());
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsLocation(LOCATION_GRAVE));
}

// With the next turn skipped whole, the End Phase of the turn after it is the one.
TEST(CyberDragon, OverloadsFusionOutlastsASkippedNextTurn) {
  Board board;
  Card overload = board.Place(me, LOCATION_SZONE, kOverload);
  board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card end = board.Place(me, LOCATION_EXTRA, kEnd);
  // The skip is placed on the opponent, so one turn end leads from my turn straight to my next
  // one. The check on the turn player below confirms that this happened before the Fusion's
  // survival is judged.
  board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.Activate(overload).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(end.IsOnField());
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsLocation(LOCATION_GRAVE));
}

// The End Phase of the next turn uses the destruction up even where the Fusion cannot be destroyed
// there: its mark is gone after it, and it falls in no later one.
TEST(CyberDragon, OverloadsFusionThatSurvivesTheNextEndPhaseStays) {
  Board board;
  Card overload = board.Place(me, LOCATION_SZONE, kOverload);
  board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card end = board.Place(me, LOCATION_EXTRA, kEnd);
  board.Activate(overload).Resolve();
  board.EndTurn().Resolve();
  // The protection lasts only until the next End Phase, so it must be given after the first turn
  // end. Given earlier, it would have run out before the End Phase in which the destruction is
  // due.
  board.Affect(end, EFFECT_INDESTRUCTABLE_EFFECT, true).SetReset(RESET_PHASE | PHASE_END);
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsOnField());
  EXPECT_FALSE(end.HasFlagEffect(kOverload));
  // The protection has lapsed by now and two more End Phases pass, so the Fusion stays only
  // because nothing is left that would destroy it.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsOnField());
}

TEST(CyberDragon, OverloadSparesAMonsterThatLeftAndCameBack) {
  Board board;
  Card overload = board.Place(me, LOCATION_SZONE, kOverload);
  board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card end = board.Place(me, LOCATION_EXTRA, kEnd);
  board.Activate(overload).Resolve();
  board.EndTurn().Resolve();
  // Turning the Fusion face-down is enough to cut its tie to overload, and turning it up again
  // does not restore it. The End Phase then has no marked monster to destroy.
  Duel::ChangePosition(end, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(end, POS_FACEUP_ATTACK);
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsOnField());
}

// Back in the Extra Deck and brought out again by a second copy the next turn, the Fusion is that
// copy's to destroy, in the End Phase of the turn after.
TEST(CyberDragon, OverloadDestroysOnlyTheFusionThatItBroughtOut) {
  Board board;
  Card overload = board.Place(me, LOCATION_SZONE, kOverload);
  Card copy = board.Place(me, LOCATION_SZONE, kOverload);
  Card first_tribute = board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card second_tribute = board.Place(me, LOCATION_MZONE, kCyberDragon);
  Card end = board.Place(me, LOCATION_EXTRA, kEnd);
  board.Activate(overload).Choose({first_tribute}).Resolve();
  board.EndTurn().Resolve();
  Duel::SendtoDeck(end, SEQ_DECKSHUFFLE, REASON_EFFECT);
  board.Activate(copy).Choose({second_tribute}).Resolve();
  ASSERT_TRUE(end.IsLocation(LOCATION_MZONE));
  // This End Phase is the one in which overload would have destroyed its Fusion. The same card is
  // on the field again, so a check by card alone, without regard to which copy summoned it, would
  // fail here.
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsOnField());
  board.EndTurn().Resolve();
  EXPECT_TRUE(end.IsLocation(LOCATION_GRAVE));
}

TEST(CyberDragon, OverloadNeedsACyberDragonAndALineFusion) {
  for (int variant = 0; variant < 2; ++variant) {
    Board board;
    Card overload = board.Place(me, LOCATION_SZONE, kOverload);
    // Each variant supplies one half of what is needed: first a kEnd but only a Machine without
    // the name to Tribute, then a kCyberDragon but only a kEternity in the Extra Deck.
    board.Place(me, LOCATION_MZONE,
                variant == 0 ? Plain{.race = RACE_MACHINE} : Plain{.code = kCyberDragon});
    board.Place(me, LOCATION_EXTRA, variant == 0 ? kEnd : kEternity);
    EXPECT_FALSE(board.CanActivate(overload));
  }
}

TEST(CyberDragon, TheFusionistTributesAMachineAndFusesMachines) {
  Board board;
  Card fusionist = board.Place(me, LOCATION_HAND, kFusionist);
  board.Place(me, LOCATION_MZONE);  // a Warrior: not a Tribute
  EXPECT_FALSE(board.CanSpecialSummon(fusionist));
  Card machine = board.Place(me, LOCATION_MZONE, kLightMachine);
  board.SpecialSummon(fusionist).Choose({machine}).Resolve();
  EXPECT_TRUE(fusionist.IsLocation(LOCATION_MZONE));
  Card warrior = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Fusion::AddProcMixN(warrior, material::OfRace(RACE_WARRIOR), 2);
  // The hand now holds enough Warriors for the Warrior Fusion. The activation is still refused, so
  // the limit lies in the Fusion monster that may be summoned and not in missing materials.
  Group hand = board.Fill(me, LOCATION_HAND, 3, {});
  EXPECT_FALSE(board.CanActivate(fusionist));
  Card end = board.Place(me, LOCATION_EXTRA, kEnd);
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_HAND, kCyberDragon);
  board.Activate(fusionist).Choose({end}).ChooseAny(3).Resolve();
  EXPECT_TRUE(end.IsFusionSummoned());
  // The three Warriors must all be in the hand still, which shows that the dragons alone were used
  // as materials.
  EXPECT_EQ(hand.FilterCount([](Card c) { return c.IsLocation(LOCATION_HAND); }), 3);
  // Another kEnd and another full set of materials are provided, so the second activation is
  // refused because the effect has been used and not because there is nothing to fuse.
  board.Place(me, LOCATION_EXTRA, kEnd);
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_HAND, kCyberDragon);
  EXPECT_FALSE(board.CanActivate(fusionist));
}

TEST(CyberDragon, TheFusionistSearchesOncePerTurnByName) {
  // The opponent has to be the turn player because my Fusion monsters must be destroyed by the
  // opponent's attacks.
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_GRAVE, kFusionist);
  Card second = board.Place(me, LOCATION_GRAVE, kFusionist);
  board.Fill(me, LOCATION_DECK, 2, {.code = kSearched, .type = TYPE_SPELL});
  Group fusions =
      board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_FUSION | TYPE_EFFECT, .attack = 0});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The attack is the opponent's action, so By switches the answers that follow to me, the player
  // whose Graveyard holds the card.
  board.Attack(attacker, fusions[0]).By(me).Trigger(first).ChooseAny(1).Resolve();
  // A new attacker is placed because the first has already attacked this turn. One kSearched is
  // still in the Deck, so second is silent for the use by name.
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), fusions[1])
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(CyberDragon, TheFusionistAnswersItsPlayersFusionDestroyedByBattle) {
  struct Row {
    Player owner;
    bool by_battle;
    bool offered;
  };
  for (Row row : {Row{me, true, true}, {opponent, true, false}, {me, false, false}}) {
    // Only the turn player attacks, so the turn goes to the opponent of whoever owns the Fusion
    // monster. The second row therefore has me attacking the opponent's Fusion, which fusionist
    // must ignore.
    Board board({.turn_player = row.owner.Opponent()});
    Card fusionist = board.Place(me, LOCATION_GRAVE, kFusionist);
    Card searched = board.Place(me, LOCATION_DECK, kSearched);
    Card fusion =
        board.Place(row.owner, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT, .attack = 0});
    Play play =
        row.by_battle
            ? board.Attack(board.Place(row.owner.Opponent(), LOCATION_MZONE, {.attack = 3000}),
                           fusion)
            : board.Destroy(opponent, fusion);
    if (row.offered) {
      play.By(me).Trigger(fusionist).Resolve();
      EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(fusionist.IsLocation(LOCATION_REMOVED));
    } else {
      play.NeverOffering(fusionist).Resolve();
    }
  }
}

}  // namespace

// What is chosen at resolution is declared for no player, whoever uses the card: here its user is
// the opponent.
TEST(CyberDragon, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("Vier's search");
    Board board({.turn_player = opponent});
    Card vier = board.Place(opponent, LOCATION_HAND, kVier);
    board.Place(opponent, LOCATION_DECK, kTrap);
    // The declaration is inspected after the trigger is accepted and before Resolve, the time at
    // which the players would respond to it. It names the Deck and a count of 1, but no player.
    board.Summon(vier)
        .Forced(vier)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("Vier's call from the Deck");
    Board board({.turn_player = opponent});
    Card vier = board.Place(opponent, LOCATION_GRAVE, kVier);
    board.Place(opponent, LOCATION_DECK, kCore);
    board.Place(me, LOCATION_MZONE);
    board.Activate(vier)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("Nachster's follower, summoned or equipped");
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE);
    Card nachster = board.Place(opponent, LOCATION_HAND, kNachster);
    Card dragon = board.Place(opponent, LOCATION_DECK, kCyberDragon);
    board.Activate(nachster, 0)
        .Inspect([] {
          // Summon or equip is settled only at resolution, by the option scripted below, so each
          // is declared as something that may happen and not as certain.
          for (Category category : {CATEGORY_SPECIAL_SUMMON, CATEGORY_EQUIP}) {
            ExpectPossiblyDeclaredFrom(0, category, 1, PLAYER_0, LOCATION_DECK);
          }
        })
        .Choose({dragon})
        .Option(aux::Stringid(kNachster, 3))
        .Resolve();
  }
  {
    SCOPED_TRACE("Nachster's search for its equipped dragon");
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE);
    Card nachster = board.Place(opponent, LOCATION_HAND, kNachster);
    // Four fillers leave one zone, for nachster itself. That forces the equip, which the second
    // effect inspected below depends on.
    board.Fill(opponent, LOCATION_MZONE, 4, kLightMachine);
    Card dragon = board.Place(opponent, LOCATION_DECK, kCyberDragon);
    board.Place(opponent, LOCATION_GRAVE, {.code = CARD_POLYMERIZATION, .type = TYPE_SPELL});
    board.Activate(nachster, 0).Choose({dragon}).Resolve();
    ASSERT_EQ(dragon.GetEquipTarget(), nachster);
    board.Activate(nachster, 1)
        .Choose({dragon})
        .Inspect([] {
          // The Polymerization may come from the Deck or the Graveyard, so both locations are
          // declared, even though only the Graveyard holds one here.
          ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the trap's banishment from the Deck");
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    board.Place(me, LOCATION_MZONE, kCyberDragon);
    Card machine = board.Place(opponent, LOCATION_DECK, kLightMachine);
    // Yes has to precede the inspection, since the banishment is part of this activation only once
    // it is accepted. Which Machine goes is chosen afterwards, at resolution.
    board.Activate(trap, Which::kStandard)
        .Yes()
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_REMOVE, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({machine})
        .Resolve();
  }
  {
    SCOPED_TRACE("the trap's return of the banished machines");
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_REMOVED, kLightMachine);
    board.Destroy(me, trap)
        .Forced(trap)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_REMOVED); })
        .ChooseAny(1)
        .Resolve();
  }
}

TEST(CyberDragon, WhatTheExtraDeckLineBringsIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("Eternity's search");
    Board board({.turn_player = opponent});
    Card eternity = board.Place(opponent, LOCATION_EXTRA, kEternity);
    board.Place(opponent, LOCATION_DECK, {.code = kDoubler, .type = TYPE_SPELL});
    board.Fill(opponent, LOCATION_MZONE, 3,
               {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .attack = 2100});
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    Fusion::RegisterSummonEff(spell);
    // The material check comes first: three LIGHT Machines make the search available, and only
    // then is there a declaration to inspect.
    board.Activate(spell)
        .Choose({eternity})
        .ChooseAny(3)
        .Trigger(eternity)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("Overload's Fusion monster");
    Board board({.turn_player = opponent});
    Card overload = board.Place(opponent, LOCATION_SZONE, kOverload);
    Card tribute = board.Place(opponent, LOCATION_MZONE, kCyberDragon);
    board.Place(opponent, LOCATION_MZONE, kCyberDragon);
    Card end = board.Place(opponent, LOCATION_EXTRA, kEnd);
    // The Tribute is picked before the inspection and the Fusion monster after it. Only the second
    // is a choice made at resolution, and so the declaration can name no card for it.
    board.Activate(overload)
        .Choose({tribute})
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Choose({end})
        .Resolve();
  }
  {
    SCOPED_TRACE("the Fusionist's search");
    Board board;
    Card fusionist = board.Place(opponent, LOCATION_GRAVE, kFusionist);
    board.Place(opponent, LOCATION_DECK, {.code = kSearched, .type = TYPE_SPELL});
    Card fusion =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT, .attack = 0});
    board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), fusion)
        .By(opponent)
        .Trigger(fusionist)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(1)
        .Resolve();
  }
}
