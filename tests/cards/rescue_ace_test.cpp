/*
 * Plays short duels around two passcodes, a search Spell and a Link Monster, and checks which
 * cards they may reach and where those cards end up. Every test lays out its own Board, starts a
 * play, scripts the choices in the order they come up and calls Resolve; only then do the
 * expectations read card locations. Cards that must not qualify are placed beside the legal ones
 * and left out of the Offering lists. Boards share nothing, so limits per turn matter only inside
 * one test.
 */
#include "board.h"

namespace {

constexpr Passcode kLink = 2725599, kSearch = 26372118, kPartner = 63899465;

const Plain kRescueAce = {.setcodes = {SET_RESCUE_ACE}, .attribute = ATTRIBUTE_FIRE};

// Without a face-up Hydrant only the Graveyard is searched.
TEST(RescueAce, TheSearchReachesTheDeckOnlyBesideAHydrant) {
  for (bool hydrant : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSearch);
    Card grave = board.Place(me, LOCATION_GRAVE, kRescueAce);
    Card deck = board.Place(me, LOCATION_DECK, kRescueAce);
    // Shares the setcode but is a Spell, and neither round lets it be picked.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_RESCUE_ACE}});
    if (hydrant) board.Place(me, LOCATION_MZONE, CARD_R_ACE_HYDRANT);
    // Face-down in both rounds. When hydrant is false it is the only one on the field, and it must
    // not open the Deck.
    board.Place(me, LOCATION_MZONE, CARD_R_ACE_HYDRANT, {.position = POS_FACEDOWN_DEFENSE});
    if (hydrant) {
      board.Activate(spell).Offering({grave, deck}).Choose({deck}).Resolve();
      EXPECT_TRUE(deck.IsLocation(LOCATION_HAND) && board.WasShown(deck, opponent));
    } else {
      // The Deck is out of reach here, yet the activation still declares both locations. The
      // Graveyard monster is the one legal find, so no choice is scripted.
      board.Activate(spell)
          .Inspect(
              [] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, me, LOCATION_GRAVE | LOCATION_DECK); })
          .Resolve();
      EXPECT_TRUE(grave.IsLocation(LOCATION_HAND));
    }
    // A second copy in the same turn is refused. The round with the Hydrant proves the limit: the
    // Graveyard monster was not taken there, so a target is still available.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSearch)));
  }
}

TEST(RescueAce, TheSearchTakesOnlyFromTheGraveyardOnceTheHydrantLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearch);
  Card hydrant = board.Place(me, LOCATION_MZONE, CARD_R_ACE_HYDRANT);
  Card grave = board.Place(me, LOCATION_GRAVE, kRescueAce);
  board.Place(me, LOCATION_DECK, kRescueAce);
  // The Hydrant leaves between activation and resolution. The search looks at the field as it
  // resolves, so the Deck is closed by then, and the Hydrant has itself become a candidate in the
  // Graveyard.
  board.Activate(spell)
      .Meanwhile([&] { Duel::SendtoGrave(hydrant, REASON_EFFECT); })
      .Offering({grave, hydrant})
      .Choose({grave})
      .Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_HAND));
}

// Link Summoned from FIRE monsters it adds the Hydrant or its partner from the Deck or Graveyard.
TEST(RescueAce, TheLinkMonsterFetchesTheHydrantWhenLinkSummoned) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Group fire = board.Fill(me, LOCATION_MZONE, 3, {.attribute = ATTRIBUTE_FIRE});
  Card hydrant = board.Place(me, LOCATION_DECK, CARD_R_ACE_HYDRANT);
  Card partner = board.Place(me, LOCATION_GRAVE, kPartner);
  // Has the setcode but neither of the two names, so it is missing from the offer below.
  board.Place(me, LOCATION_DECK, kRescueAce);
  board.SpecialSummon(link)
      .Choose(fire)
      .Trigger(link)
      .Offering({hydrant, partner})
      .Choose({partner})
      .Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND) && board.WasShown(partner, opponent));
  Board other;
  Card earth = other.Place(me, LOCATION_EXTRA, kLink);
  // Three monsters again, but not set to FIRE, so the refusal comes from the attribute and not
  // from the number of materials.
  other.Fill(me, LOCATION_MZONE, 3);
  EXPECT_FALSE(other.CanSpecialSummon(earth));
}

TEST(RescueAce, TheLinkMonsterSearchesNothingWhenSummonedOtherwise) {
  Board board;
  // Carries the mark of an earlier Link Summon. The summon by effect below is a new one of another
  // kind, so the old mark must not start the search, even with a Hydrant in the Deck.
  Card link = board.Place(me, LOCATION_GRAVE, kLink, {.summoned = SUMMON_TYPE_LINK});
  board.Place(me, LOCATION_DECK, CARD_R_ACE_HYDRANT);
  board.SummonByEffect(link).NeverOffering(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
}

// Its controller's Rescue-ACE Quick-Play Spells and Normal Traps let it destroy, twice a turn.
TEST(RescueAce, TheLinkMonsterDestroysWhenItsControllerActivatesARescueAceCard) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card third = board.Place(opponent, LOCATION_MZONE);
  for (Card victim : {first, second}) {
    Card spell = board.Place(me, LOCATION_HAND, kSearch);
    // No Hydrant is on the field, so the Spell needs this target in the Graveyard in each round.
    board.Place(me, LOCATION_GRAVE, kRescueAce);
    board.Activate(spell).Trigger(link).Choose({victim}).Resolve();
    EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
    // Two turn ends bring the turn back to me with the limits per turn renewed.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
  }
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_RESCUE_ACE}},
                          {.position = POS_FACEDOWN});
  // Gives the Trap an activation with no operation of its own, so whatever leaves the field is the
  // Link Monster's doing.
  Activation(trap).Register();
  Card again = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_RESCUE_ACE}},
                           {.position = POS_FACEDOWN});
  Activation(again).Register();
  Card last = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP, .setcodes = {SET_RESCUE_ACE}},
                          {.position = POS_FACEDOWN});
  Activation(last).Register();
  board.Activate(trap).Trigger(link).Choose({third}).Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  Card fourth = board.Place(opponent, LOCATION_MZONE);
  board.Activate(again).Trigger(link).Choose({fourth}).Resolve();
  // A fresh target, so that the third Trap is met with silence because of the limit and not
  // because nothing is left to destroy.
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(last).NeverOffering(link).Resolve();  // twice per turn
}

TEST(RescueAce, TheLinkMonsterIgnoresOtherActivations) {
  // Each row misses a working activation in one point: a Continuous Trap, a Counter Trap, a
  // foreign setcode, and the opponent as the activating player.
  for (auto [type, setcode, by] : {std::tuple(TYPE_TRAP | TYPE_CONTINUOUS, SET_RESCUE_ACE, me),
                                   {TYPE_TRAP | TYPE_COUNTER, SET_RESCUE_ACE, me},
                                   {TYPE_SPELL | TYPE_QUICKPLAY, SET_RB, me},
                                   {TYPE_SPELL | TYPE_QUICKPLAY, SET_RESCUE_ACE, opponent}}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kLink);
    board.Place(opponent, LOCATION_MZONE);
    Card card = board.Place(by, LOCATION_SZONE, {.type = type, .setcodes = {setcode}},
                            {.position = POS_FACEDOWN});
    Activation(card).Register();
    board.Activate(card).NeverOffering(link).Resolve();
  }
}

}  // namespace
