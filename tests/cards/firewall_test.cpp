/*
 * Plays three cards, known by their passcodes, on a simulated board and checks where cards end up,
 * what their attack comes to and which moves stay open. A case lays out cards, starts a play,
 * chains onto it the prompts it expects and ends with Resolve; the expectations that follow read
 * the state left behind. Trigger, Offering and Choose state what a player is asked and answers,
 * while NeverOffering states that a card is not asked at all. The cases share only constants: each
 * one, and each row of a table, builds its own Board.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kGuard = 20455229;  // summons a Firewall after a Cyberse Link, shields them
constexpr Passcode kXyz = 21065189;
constexpr Passcode kLink = 21637210;

// Belongs to the set without being the guard itself, so that a case can tell a monster the guard
// may call from a second copy of the guard.
const Plain kFirewall = {.type = TYPE_EFFECT, .setcodes = {SET_FIREWALL}, .race = RACE_CYBERSE};
// For a Link Monster the level field holds the Link Rating. A rating of 4 with only two arrows
// lets a case tell the two numbers apart, and arrows on both sides make it point to a neighbour
// either way.
const Plain kLinkFour = {.type = TYPE_LINK | TYPE_EFFECT,
                         .race = RACE_CYBERSE,
                         .level = 4,
                         .markers = LINK_MARKER_LEFT | LINK_MARKER_RIGHT};

TEST(Firewall, AsMaterialForACyberseLinkTheGuardSummonsAnotherFirewallAndLocksOutOthers) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Group others = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_EFFECT});
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_DECK, kGuard);  // not another copy of itself
  Card wanted = board.Place(me, LOCATION_DECK, kFirewall);
  // The guard is itself one of the three materials, so its trigger is answered after it has left
  // the field. No choice is scripted for the Deck, as kFirewall is the one card there that it may
  // take.
  board.SpecialSummon(link).Choose(Group(others).AddCard(guard)).Trigger(guard).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && wanted.IsControler(me));
  // A Cyberse monster is summoned first under the same lock; the card asked about next differs
  // from it only in its race, so the refusal is put down to that.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE})).Resolve();
  Card other = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  EXPECT_FALSE(other.IsCanBeSpecialSummoned(Ignition(other, LOCATION_HAND), me));
}

// The Link Summon is judged as it happens: the Cyberse Link monster that its own trigger's cost
// banished before the guard's link is made still counts.
TEST(Firewall, TheGuardAnswersALinkMonsterThatMovedOnSince) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Group others = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_EFFECT});
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card wanted = board.Place(me, LOCATION_DECK, kFirewall);
  board.BanishesItselfOn(link, EVENT_SPSUMMON_SUCCESS, /*forced=*/true);
  // The forced trigger goes on the chain ahead of the guard's optional one, so the Link Monster is
  // already banished when the guard is asked.
  board.SpecialSummon(link)
      .Choose(Group(others).AddCard(guard))
      .Forced(link)
      .Trigger(guard)
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
}

TEST(Firewall, OnlyOneGuardSummonsATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kGuard);
  Card second = board.Place(me, LOCATION_MZONE, kGuard);
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  // Two Firewall monsters wait in the Deck, so that the second guard would still find one and only
  // the limit of one use a turn keeps it silent.
  Group deck = board.Fill(me, LOCATION_DECK, 2, kFirewall);
  board.SpecialSummon(link)
      .Choose({first, second, other})
      .Trigger(first)
      .Choose(deck[0])
      .Resolve();  // the second is not asked again
  // The three materials are gone; the two left are the Link Monster and the one monster called. A
  // second call would make it 3.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

TEST(Firewall, TheGuardAsksForACyberseLinkSummonAndNoOtherSpecialSummonBefore) {
  struct Case {
    Race link_race;
    // Whether an effect puts another monster on the field before the Link Summon. That earlier
    // Special Summon alone turns the first row's offer into the third row's silence.
    bool summoned_warrior;
    bool offered;
  };
  for (const Case& row : {Case{RACE_CYBERSE, false, true},
                          {RACE_WARRIOR, false, false},
                          {RACE_CYBERSE, true, false}}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    board.Place(me, LOCATION_DECK, kFirewall);
    Card link = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_LINK | TYPE_EFFECT, .race = row.link_race, .level = 2});
    link.EnableReviveLimit();
    // The made-up Link Monster has no summoning procedure of its own and gets one here. Two
    // materials fit its rating of 2 and leave room for the guard among them.
    Link::AddProcedure(link, {.min = 2});
    if (row.summoned_warrior) board.SummonByEffect(board.Place(me, LOCATION_HAND, {})).Resolve();
    Play play = board.SpecialSummon(link).Choose({guard, other});
    if (row.offered) {
      play.Decline(guard).Resolve();
    } else {
      play.NeverOffering(guard).Resolve();
    }
    // Checked in each row: if the Link Summon itself had failed, the guard's silence would prove
    // nothing.
    EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
  }
}

TEST(Firewall, FromTheGraveyardTheGuardSparesEveryFaceUpFirewallOfOneDestruction) {
  Board board;
  Card guard = board.Place(me, LOCATION_GRAVE, kGuard);
  Card first = board.Place(me, LOCATION_MZONE, kFirewall);
  Card second = board.Place(me, LOCATION_MZONE, kFirewall);
  Card hidden = board.Place(me, LOCATION_MZONE, kFirewall, {.position = POS_FACEDOWN_DEFENSE});
  Card plain = board.Place(me, LOCATION_MZONE, {});
  // The opponent destroys, but the guard's player is the one who answers. A single Yes covers both
  // face-up Firewall monsters; the face-down one and the monster outside the set are lost in the
  // same destruction.
  board.Destroy(opponent, Group({first, second, hidden, plain})).By(me).Yes().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE) && plain.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(guard.IsLocation(LOCATION_REMOVED));

  // On a second board the answer is No: the monster is destroyed and the guard stays in the
  // Graveyard, so banishing it is the price of saving and not of being asked.
  Board declined;
  Card kept = declined.Place(me, LOCATION_GRAVE, kGuard);
  Card lost = declined.Place(me, LOCATION_MZONE, kFirewall);
  declined.Destroy(opponent, lost).By(me).No().Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE) && kept.IsLocation(LOCATION_GRAVE));
}

TEST(Firewall, TheXyzGainsForTheLinkRatingsPointingToItOnlyWhenXyzSummoned) {
  for (bool xyz_summoned : {true, false}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz,
                           {.summoned = xyz_summoned ? SUMMON_TYPE_XYZ : SUMMON_TYPE_SPECIAL});
    board.Place(me, LOCATION_MZONE, kLinkFour);  // beside it, pointing left
    // The gain counts the Link Rating and not the arrows: 2500 + 4 * 500 = 4500, where two arrows
    // would give 3500. An Xyz Monster summoned in another way stays at 2500.
    EXPECT_EQ(xyz.GetAttack(), xyz_summoned ? 2500 + 4 * 500 : 2500);
  }
}

TEST(Firewall, TheXyzRevivesALinkFourCyberseLinkedToItAndThenForbidsSummonsAndDirectAttacks) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Group materials = Group({board.Attach(xyz, Plain{}), board.Attach(xyz, Plain{})});
  Card three = board.Place(me, LOCATION_GRAVE,
                           {.type = TYPE_LINK | TYPE_EFFECT,
                            .race = RACE_CYBERSE,
                            .level = 3,
                            .markers = LINK_MARKER_LEFT});
  Card four = board.Place(me, LOCATION_GRAVE, kLinkFour);
  // The first choice gives up both attached materials, the second picks the target. The Link
  // Monster of rating 3 shares the race but must not be in the offer, which is why the whole offer
  // is spelled out.
  board.Activate(xyz).Choose(materials).Offering({four}).Choose(four).Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(four.GetLinkedGroup().IsContains(xyz));
  EXPECT_TRUE(three.IsLocation(LOCATION_GRAVE));
  Card later = board.Place(me, LOCATION_HAND, {});
  EXPECT_FALSE(later.IsCanBeSpecialSummoned(Ignition(later, LOCATION_HAND), me));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanAttack(xyz));  // the opponent has no monster: only a direct attack
}

TEST(Firewall, TheLinkReturnsAsManyCardsAsItsPlayerHasKindsOfSummonedMonsters) {
  struct Case {
    // The types in the Graveyard, repeats included. Fusion, Synchro, Fusion are two kinds, hence
    // 2; Link and Pendulum do not count, hence 0, and then the effect cannot be activated.
    std::vector<CardType> kinds;
    int most;
  };
  for (const Case& row :
       {Case{{TYPE_FUSION, TYPE_SYNCHRO, TYPE_FUSION}, 2}, {{TYPE_LINK, TYPE_PENDULUM}, 0}}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kLink);
    for (CardType kind : row.kinds) board.Place(me, LOCATION_GRAVE, {.type = kind | TYPE_EFFECT});
    // Lies face-down in both rows and must not count: otherwise the second row would have one kind
    // and allow the activation.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT},
                {.position = POS_FACEDOWN_DEFENSE});
    // One more than the first row's limit, so that a target is left over when the second
    // activation is refused.
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 3, {});
    if (row.most == 0) {
      EXPECT_FALSE(board.CanActivate(link));
      continue;
    }
    board.Activate(link).Choose({theirs[0], theirs[1]}).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
    // Each returned card is worth 500: 2500 + 2 * 500 = 3500.
    EXPECT_EQ(link.GetAttack(), 2500 + 2 * 500);
    EXPECT_FALSE(board.CanActivate(link));
  }
}

TEST(Firewall, WhenAMonsterItPointsToIsLostTheLinkRevivesACyberseMonster) {
  Board board;
  Card neighbour = board.Place(me, LOCATION_MZONE, {.attack = 100});
  Card link = board.Place(me, LOCATION_MZONE, kLink);  // its left arrow points to the neighbour
  Card aside = board.Place(me, LOCATION_MZONE, {});    // and its right one here
  Card cyberse = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_WARRIOR});
  Card spare = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The opponent's monster can attack only in its own turn.
  board.EndTurn().Resolve();
  board.Attack(attacker, neighbour)
      .Trigger(link)
      .Offering({cyberse, spare})
      .Choose(cyberse)
      .Resolve();
  EXPECT_TRUE(cyberse.IsLocation(LOCATION_MZONE));
  // The other linked monster is lost in the same turn while a Cyberse monster still lies in the
  // Graveyard, so a target and a cause are both there and only the limit holds the Link back.
  board.Destroy(opponent, aside).NeverOffering(link).Resolve();  // once per turn
}

// The loss is read as it was: the monster that its own forced trigger's cost banished and sent back
// to the Graveyard before the Link is offered still opens it; the Link taken while its revival
// waits still revives to its player's field.
TEST(Firewall, TheLinkAnswersALossWhoseCardsHaveMovedOnSince) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "taken" : "moved on");
    Board board;
    Card neighbour = board.Place(me, LOCATION_MZONE, {.attack = 100});
    Card link = board.Place(me, LOCATION_MZONE, kLink);
    board.Place(me, LOCATION_MZONE, {});
    Card cyberse = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    if (!taken) ComesBackToTheGraveyardOn(board, neighbour, EVENT_BATTLE_DESTROYED);
    board.EndTurn().Resolve();
    board.Attack(attacker, neighbour)
        .Trigger(link)
        .Choose(cyberse)
        .Meanwhile([&] {
          if (taken) TakeIt(link);
        })
        .Resolve();
    EXPECT_TRUE(cyberse.IsLocation(LOCATION_MZONE) && cyberse.IsControler(me));
    // A card put back from banishment carries this reason, so it proves that the detour really
    // took place in the one run and not in the other.
    EXPECT_EQ(neighbour.IsReason(REASON_RETURN), !taken);
  }
}

}  // namespace

// The Firewall monster called from the Deck is declared for no player, whoever uses the guard: here
// its user is the opponent.
TEST(Firewall, TheGuardsCallIsDeclaredForNoPlayer) {
  // The opponent has to be the turn player to make the Link Summon.
  Board board({.turn_player = opponent});
  Card guard = board.Place(opponent, LOCATION_MZONE, kGuard);
  Group others = board.Fill(opponent, LOCATION_MZONE, 2, {.type = TYPE_EFFECT});
  Card link = board.Place(opponent, LOCATION_EXTRA, kLink);
  board.Place(opponent, LOCATION_DECK, kFirewall);
  board.SpecialSummon(link)
      .Choose(Group(others).AddCard(guard))
      .Trigger(guard)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}
