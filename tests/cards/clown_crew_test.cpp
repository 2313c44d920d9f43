/*
 * Plays scripted duels for a Pendulum Monster, a Spell and a Link Monster of the Clown Crew
 * archetype, together with the Ritual Monster that they summon or search for. Much of it turns on
 * the Tribute triggers, which offer a choice between two effects: Tribute drives one such choice,
 * and TributedTwice leaves two links of the trigger pending so that a test can script both. The
 * choice is asked only while both effects can be used, so several tests place a card just to keep
 * the second one available. The last test checks what an activation declares, not only what it
 * does.
 */
#include "board.h"

namespace {

constexpr Passcode kPendulum = 19491080, kSpell = 20448151, kLink = 30109445;
constexpr Passcode kRitual = 82159583;

const Plain kCrewMonster = {.type = TYPE_EFFECT, .setcodes = {SET_CLOWN_CREW}};
const Plain kCrewTrap = {.type = TYPE_TRAP, .setcodes = {SET_CLOWN_CREW}};
// Carries no archetype, since the Pendulum's shuffle goes by card type and not by membership in
// the Crew.
const Plain kPendulumMonster = {.type = TYPE_PENDULUM | TYPE_EFFECT, .scale = 4};

// Tributes it by an effect and chooses its effect `option`. Once Tributed, a Pendulum Monster lies
// face-up in the Extra Deck and a Link Monster in the Graveyard, so both effects are on offer.
void Tribute(Board& board, Card card, int option) {
  // The option is the index of the card's own text: for the Pendulum 3 shuffles and 4 calls a
  // monster, for the Link 1 returns Link Monsters and 2 redraws hands. The call expects the
  // question to be asked, so both effects must be usable; with only one left, script the Trigger
  // without an Option.
  board.Tribute(me, card).Trigger(card).Option(aux::Stringid(card.GetCode(), option)).Resolve();
}

// Under rules where its trigger follows it: Tributed by one effect, summoned again and Tributed
// again, so that two links of its Tribute trigger wait for one window.
Play TributedTwice(Board& board, Card card) {
  // Returns the Play unresolved, so that the caller can add a Trigger and an Option for each of
  // the two links before it resolves.
  return board.Do(me, [card](const Call& call) {
    Duel::Release(card, REASON_EFFECT);
    // Separates the steps, so that the Tribute, the summon and the second Tribute do not count as
    // happening at the same time.
    Duel::BreakEffect();
    Duel::SpecialSummon(card, call.tp, {.ignore_conditions = true});
    Duel::BreakEffect();
    Duel::Release(card, REASON_EFFECT);
  });
}

// ---- The Pendulum Monster

TEST(ClownCrew, ThePendulumSendsACrewCardToSummonItselfThenLocksDeckSummonedMonsters) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_PZONE, kPendulum);
  Card copy = board.Place(me, LOCATION_PZONE, kPendulum);
  Card trap = board.Place(me, LOCATION_DECK, kCrewTrap);
  // A Crew card too, but a Pendulum Monster: it is no candidate for the sending, so the trap goes
  // without a choice being scripted.
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_PENDULUM | TYPE_EFFECT, .setcodes = {SET_CLOWN_CREW}, .scale = 2});
  board.Activate(pendulum).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn by name";

  Card from_deck = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  Card from_hand = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  // Both monsters get the same effect and are summoned in the same way, so the place they came
  // from is the only difference the lock can act on.
  for (Card monster : {from_deck, from_hand}) {
    Ignition(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
    board.SummonByEffect(monster).Resolve();
  }
  EXPECT_FALSE(board.CanActivate(from_deck));
  EXPECT_TRUE(board.CanActivate(from_hand));
}

TEST(ClownCrew, ThePendulumLockHoldsEvenWhenNothingWasSent) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_PZONE, kPendulum);
  Card trap = board.Place(me, LOCATION_DECK, kCrewTrap);
  // The only card that could be sent leaves the Deck after the activation. The Pendulum then stays
  // in its zone, for its summon depends on the sending, while the lock does not.
  board.Activate(pendulum).Meanwhile([trap] { Duel::SendtoHand(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_PZONE));
  Card from_deck = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  Ignition(from_deck, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.SummonByEffect(from_deck).Resolve();
  EXPECT_FALSE(board.CanActivate(from_deck));
  // Two turns end so that it is my turn again, when an Ignition effect may be activated.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(from_deck)) << "the lock ends with the next turn";
}

TEST(ClownCrew, ThePendulumStaysWhereItWentIfItLeftThePendulumZone) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_PZONE, kPendulum);
  Card trap = board.Place(me, LOCATION_DECK, kCrewTrap);
  board.Activate(pendulum)
      .Meanwhile([pendulum] { Duel::SendtoHand(pendulum, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_HAND));
}

TEST(ClownCrew, ThePendulumWeakensTheOpponentWhileATributeSummonedMonsterStands) {
  Board board;
  board.Place(me, LOCATION_MZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.defense = 2000});
  Card mine = board.Place(me, LOCATION_MZONE, {.defense = 2000});
  EXPECT_EQ(theirs.GetDefense(), 2000);
  // Placed as if it had been Tribute Summoned, without playing the summon out.
  Card tributed = board.Place(me, LOCATION_MZONE, {.level = 6}, {.summoned = SUMMON_TYPE_TRIBUTE});
  // The loss is 1500, so 2000 falls to 500; my own monster keeps its 2000.
  EXPECT_EQ(theirs.GetDefense(), 500);
  EXPECT_EQ(mine.GetDefense(), 2000);
  // The weakening is tied to the presence of the Tribute Summoned monster, so the defense is back
  // as soon as that monster leaves, with no play to resolve.
  Duel::SendtoGrave(tributed, REASON_RULE);
  EXPECT_EQ(theirs.GetDefense(), 2000);
}

TEST(ClownCrew, ThePendulumTributedShufflesEveryFaceUpPendulum) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kPendulumMonster);
  Card extra = board.Place(opponent, LOCATION_EXTRA, kPendulumMonster, {.position = POS_FACEUP});
  Card hidden =
      board.Place(me, LOCATION_MZONE, kPendulumMonster, {.position = POS_FACEDOWN_DEFENSE});
  // Keeps the call available beside the shuffle, so that the trigger asks which one to use.
  board.Place(me, LOCATION_DECK, kCrewMonster);
  Tribute(board, pendulum, 3);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK) && extra.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(hidden.IsOnField());
}

TEST(ClownCrew, EachTributeEffectIsOncePerTurnForThePlayer) {
  Board board;
  const Lying hidden = {.position = POS_FACEDOWN_DEFENSE};  // not shuffled by the first
  Group pendulums = Group()
                        .AddCard(board.Place(me, LOCATION_MZONE, kPendulum))
                        .AddCard(board.Place(me, LOCATION_MZONE, kPendulum, hidden))
                        .AddCard(board.Place(me, LOCATION_MZONE, kPendulum, hidden));
  board.Place(opponent, LOCATION_MZONE, kPendulumMonster);
  Card called = board.Place(me, LOCATION_DECK, kCrewMonster);
  Card first = pendulums[0];
  // Uses up the call first. The Tributed Pendulum then lies face-up in the Extra Deck, where the
  // next shuffle finds it.
  board.Tribute(me, first).Trigger(first).Option(aux::Stringid(kPendulum, 4)).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  Card second = pendulums[1];
  board.Tribute(me, second)
      .Trigger(second)
      .Resolve();  // only the shuffle is left, and it is not asked
  // The second Pendulum was shuffled by its own effect: once Tributed it lay face-up in the Extra
  // Deck next to the first.
  EXPECT_TRUE(first.IsLocation(LOCATION_DECK) && second.IsLocation(LOCATION_DECK));
  Card third = pendulums[2];
  // The third would be a face-up Pendulum Monster to shuffle as well, so it is the spent limit
  // that keeps the shuffle from being offered.
  board.Tribute(me, third).NeverOffering(third).Resolve();
}

// Under rules where its trigger follows it, Tributed twice by one effect it has two links in one
// chain: the later shuffles the Pendulum Monsters, and the earlier still calls the Crew monster
// that it chose.
TEST(ClownCrew, EachLinkOfThePendulumsTributeTriggerDoesWhatItChose) {
  Board board({.mode = DUEL_MODE_MR4});
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kPendulumMonster);
  Card called = board.Place(me, LOCATION_DECK, kCrewMonster);
  // The first Trigger is the earlier link and takes the call, the second takes the shuffle. A
  // chain resolves backwards, so the shuffle comes first. The choice must be kept for each link:
  // held once for the card, the second choice would overwrite the first and the monster would not
  // be called.
  TributedTwice(board, pendulum)
      .Trigger(pendulum)
      .Option(aux::Stringid(kPendulum, 4))
      .Trigger(pendulum)
      .Option(aux::Stringid(kPendulum, 3))
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

TEST(ClownCrew, ThePendulumCallsOnlyANonPendulumCrewMonsterIgnoringItsConditions) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  // A Crew Pendulum Monster and a monster outside the archetype each miss one condition, which
  // leaves the Ritual Monster as the sole candidate. It arrives without a Ritual Summon, hence the
  // ignored conditions.
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_PENDULUM | TYPE_EFFECT, .setcodes = {SET_CLOWN_CREW}, .scale = 2});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  Card ritual = board.Place(me, LOCATION_DECK, kRitual);
  board.Fill(opponent, LOCATION_MZONE, 5);  // my own field is what must have room
  Tribute(board, pendulum, 4);
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
}

TEST(ClownCrew, ThePendulumsTributeEffectMayBeDeclined) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card called = board.Place(me, LOCATION_DECK, kCrewMonster);
  board.Tribute(me, pendulum).Decline(pendulum).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
}

// ---- The Spell

TEST(ClownCrew, TheSpellTributesToAddTheRitualMonsterAndACrewSpellOrTrap) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card copy = board.Place(me, LOCATION_HAND, kSpell);
  // The Tribute may come from the hand.
  Card tribute = board.Place(me, LOCATION_HAND, {});
  Card ritual = board.Place(me, LOCATION_DECK, kRitual);
  Card trap = board.Place(me, LOCATION_DECK, kCrewTrap);
  // Neither another copy of the Spell nor a Crew monster in the Deck may take the place of the
  // Crew Spell or Trap.
  board.Place(me, LOCATION_DECK, kSpell);
  board.Place(me, LOCATION_DECK, kCrewMonster);
  board.Activate(spell).Choose({tribute}).Choose({ritual, trap}).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND) && trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(trap, opponent));
  // The Deck is stocked again and the hand still holds a monster to Tribute, so the copy is
  // refused because of the limit and not for lack of cards.
  board.Place(me, LOCATION_DECK, kRitual);
  board.Place(me, LOCATION_DECK, kCrewTrap);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(ClownCrew, TheSpellNeedsTheRitualMonsterAndAnotherCrewSpellOrTrap) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  // Provides the Tribute, so the refusal must come from the Deck. There a second Ritual Monster
  // cannot fill the other slot, the copy of the Spell is excluded by its name, and the trap is not
  // of the Crew.
  board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_DECK, kRitual);
  board.Place(me, LOCATION_DECK, kRitual);
  board.Place(me, LOCATION_DECK, kSpell);
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(ClownCrew, TheSpellRitualSummonsACrewRitualMonsterFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  Card copy = board.Place(me, LOCATION_GRAVE, kSpell);
  Card ritual = board.Place(me, LOCATION_HAND, kRitual);
  // A Ritual Monster outside the archetype, which this effect cannot summon.
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 6});
  // A single level 7 monster is enough to pay for the Ritual Summon.
  Card big = board.Place(me, LOCATION_MZONE, {.level = 7});
  board.Activate(spell).Choose({ritual}).Choose({big}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsSummonType(SUMMON_TYPE_RITUAL));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  // A new Ritual Monster and a new Tribute are supplied, so that nothing but the limit stands in
  // the way of the copy.
  board.Place(me, LOCATION_HAND, kRitual);
  board.Place(me, LOCATION_MZONE, {.level = 7});
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn by name";
}

// ---- The Link Monster

TEST(ClownCrew, TheLinkGivesTributeSummonedMonstersASecondAttack) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLink);
  Card tributed = board.Place(me, LOCATION_MZONE, {.level = 6}, {.summoned = SUMMON_TYPE_TRIBUTE});
  // Serves as the control: it shares the field with the Link but was not Tribute Summoned, so one
  // attack is all it gets.
  Card plain = board.Place(me, LOCATION_MZONE, {});
  board.Attack(tributed).Resolve();
  EXPECT_TRUE(board.CanAttack(tributed));
  board.Attack(plain).Resolve();
  EXPECT_FALSE(board.CanAttack(plain));
}

TEST(ClownCrew, TheLinkTributedReturnsEveryFaceUpLinkMonster) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card theirs =
      board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  // A card in hand keeps the redraw on offer, so that the Option is asked for.
  board.Place(me, LOCATION_HAND, {});
  board.Tribute(me, link).Trigger(link).Option(aux::Stringid(kLink, 1)).Resolve();
  // The Link returns itself too, because after the Tribute it lies in the Graveyard, and it takes
  // the opponent's Link Monster along.
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA) && theirs.IsLocation(LOCATION_EXTRA));
}

// Under rules where its trigger follows it, Tributed twice by one effect it has two links in one
// chain: each does what it chose, the first returning the Link Monsters though the second had the
// hands redrawn.
TEST(ClownCrew, EachLinkOfTheLinksTributeTriggerDoesWhatItChose) {
  Board board({.mode = DUEL_MODE_MR4});
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card theirs =
      board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  board.Fill(me, LOCATION_HAND, 2);
  // The redraw is the later link and resolves first; the return follows. As with the Pendulum, one
  // choice shared by both links would lose the first.
  TributedTwice(board, link)
      .Trigger(link)
      .Option(aux::Stringid(kLink, 1))
      .Trigger(link)
      .Option(aux::Stringid(kLink, 2))
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA) && theirs.IsLocation(LOCATION_EXTRA));
  // Each player draws as many cards as they gave up, so a hand of two is two again.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

TEST(ClownCrew, TheLinkOffersNoRedrawWhileBothHandsAreEmpty) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Tribute(me, link)
      .Trigger(link)
      .Resolve();  // only the return is on offer, and it is not asked
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA));
}

TEST(ClownCrew, TheLinkTributedHasEachPlayerRedrawTheirHand) {
  for (Player holder : {me, opponent}) {
    // The opponent is the turn player and does the Tributing, yet the trigger is still mine to use
    // as the Link's controller.
    Board board({.turn_player = opponent});
    Card link = board.Place(me, LOCATION_MZONE, kLink);
    board.Fill(holder, LOCATION_HAND, 3);
    board.Tribute(opponent, link).Trigger(link).Option(aux::Stringid(kLink, 2)).Resolve();
    // The two hands are counted apart: the holder goes from three to three and the other player
    // stays at none, whichever side holds the cards.
    EXPECT_EQ(Duel::GetFieldGroupCount(holder, LOCATION_HAND), 3);
    EXPECT_EQ(Duel::GetFieldGroupCount(holder.Opponent(), LOCATION_HAND), 0)
        << "an empty hand draws nothing";
  }
}

}  // namespace

// What comes from the Deck or Extra Deck is declared for no player, whoever uses the card: here
// its user is the opponent.
TEST(ClownCrew, WhatComesFromTheDeckIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Pendulum's sending");
    Board board({.turn_player = opponent});
    Card pendulum = board.Place(opponent, LOCATION_PZONE, kPendulum);
    board.Place(opponent, LOCATION_DECK, kCrewTrap);
    // Inspect looks at the declaration while the effect is on the chain, before anything has left
    // the Deck.
    board.Activate(pendulum)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Pendulum's call once Tributed");
    Board board({.turn_player = opponent});
    Card pendulum = board.Place(opponent, LOCATION_MZONE, kPendulum);
    board.Place(opponent, LOCATION_DECK, kRitual);
    board.Tribute(opponent, pendulum)
        .Trigger(pendulum)
        .Option(aux::Stringid(kPendulum, 4))
        .Inspect([] {
          // Both places are declared although only the Deck holds a candidate here, since the call
          // may also draw on the Extra Deck.
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_EXTRA);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the spell's search");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    Card tribute = board.Place(opponent, LOCATION_HAND, {});
    Card ritual = board.Place(opponent, LOCATION_DECK, kRitual);
    Card trap = board.Place(opponent, LOCATION_DECK, kCrewTrap);
    // The Tribute is chosen for the activation and the two cards only on resolution, so Inspect
    // has to stand between the two choices. The declared count of 2 covers the Ritual Monster and
    // the Crew card together.
    board.Activate(spell)
        .Choose({tribute})
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK); })
        .Choose({ritual, trap})
        .Resolve();
  }
}
