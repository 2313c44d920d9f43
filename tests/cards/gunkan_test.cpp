/*
 * Plays short duels on a Board and checks the ship's effects on summon and in the field, then the
 * platter's effects from the hand and the Graveyard. A test places cards, starts a Play, chains
 * the expected prompts and answers onto it, and calls Resolve before it reads where the cards
 * ended up. XyzSummon scripts the summon with two chosen materials for the tests that need no more
 * than that, and PlatterBoard sets up the hand card with three monsters to search. Hand and deck
 * counts serve as the measure of what was drawn or added, so the setups keep other cards out of
 * the hand.
 */
#include "board.h"

namespace {

constexpr Passcode kShip = 21293424, kPlatter = 24393683, kShirauo = 78362751;
const Plain kGunkan = {.setcodes = {SET_GUNKAN}, .attribute = ATTRIBUTE_WATER, .race = RACE_AQUA};
// Has the same set code as kGunkan but is a Spell, so a test can tell a condition on the set from
// one on the set's monsters.
const Plain kGunkanSpell = {.type = TYPE_SPELL, .setcodes = {SET_GUNKAN}};

// A passcode of 0 puts down a plain monster instead of a named one, as a material that gives the
// ship nothing. The value of take must match what the materials allow: true expects the ship's
// trigger and uses it, false expects that it is not offered.
Card XyzSummon(Board& board, Passcode first, Passcode second, bool take) {
  Card ship = board.Place(me, LOCATION_EXTRA, kShip);
  Card a = first ? board.Place(me, LOCATION_MZONE, first) : board.Place(me, LOCATION_MZONE);
  Card b = second ? board.Place(me, LOCATION_MZONE, second) : board.Place(me, LOCATION_MZONE);
  Play play = board.SpecialSummon(ship).Choose({a, b});
  if (take) {
    play.Trigger(ship).Resolve();
  } else {
    play.NeverOffering(ship).Resolve();
  }
  return ship;
}

TEST(Gunkan, TheShipGainsWhatItsNamedMaterialsGive) {
  struct Case {
    Passcode first, second;
    bool draws, searches;
  };
  // The two gains are independent and add up: rice with kShirauo expects 1 + 1 = 2 cards in hand,
  // one of them alone expects 1, and two plain monsters expect 0 and no offer.
  for (Case row : {Case{CARD_SUSHIP_SHARI, kShirauo, true, true},
                   {CARD_SUSHIP_SHARI, 0, true, false},
                   {kShirauo, 0, false, true},
                   {0, 0, false, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_DECK, kGunkanSpell);
    board.Place(me, LOCATION_DECK, kGunkan);
    bool offered = row.draws || row.searches;
    XyzSummon(board, row.first, row.second, offered);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), int(row.draws) + int(row.searches));
    // Checked just for the rows that search. When the ship only draws, the card drawn may be this
    // Spell or another, so nothing is claimed about it.
    EXPECT_TRUE(!row.searches || spell.IsLocation(LOCATION_HAND));
  }
}

TEST(Gunkan, TheShipSearchesEvenWhenItCannotDraw) {
  Board board;
  Card spell = board.Place(me, LOCATION_DECK, kGunkanSpell);
  Card monster = board.Place(me, LOCATION_DECK, kGunkan);
  // Both materials are used, so the ship has a draw and a search to do. The ban takes away the
  // draw, and the trigger must still be offered for the search.
  board.Affect(me, EFFECT_CANNOT_DRAW);
  XyzSummon(board, CARD_SUSHIP_SHARI, kShirauo, true);
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // The monster belongs to the set too, so its staying in the Deck shows that the search took the
  // Spell and that no draw happened.
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
}

TEST(Gunkan, TheShipOnlyAnswersAnXyzSummonOncePerTurn) {
  Board board;
  Card ship = board.Place(me, LOCATION_EXTRA, kShip);
  Card shari = board.Place(me, LOCATION_MZONE, CARD_SUSHIP_SHARI);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Fill(me, LOCATION_DECK, 3);
  board.SpecialSummon(ship).Choose({shari, other}).Trigger(ship).Resolve();
  // A second copy, with rice of its own, could draw as well. Its silence shows that the limit goes
  // by the card's name and not by the single card.
  Card second = board.Place(me, LOCATION_EXTRA, kShip);
  Card shari2 = board.Place(me, LOCATION_MZONE, CARD_SUSHIP_SHARI);
  Card other2 = board.Place(me, LOCATION_MZONE);
  board.SpecialSummon(second).Choose({shari2, other2}).NeverOffering(second).Resolve();
  // The one card is the first ship's draw. Two would mean that the second copy also answered.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// An Xyz Summon by an effect brings no materials, and the rice of the ship's earlier life is not
// the new card's.
TEST(Gunkan, TheShipXyzSummonedAgainWithoutMaterialsAnswersNothing) {
  Board board;
  Card ship = board.Place(me, LOCATION_EXTRA, kShip);
  Card shari = board.Place(me, LOCATION_MZONE, CARD_SUSHIP_SHARI);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Fill(me, LOCATION_DECK, 3);
  // Declined, not absent: with rice as material the ship does offer its effect here. Declining
  // keeps the hand empty for the count at the end.
  board.SpecialSummon(ship).Choose({shari, other}).Decline(ship).Resolve();
  // Going back from the field ends the ship's first stay there, so whatever was noted about its
  // materials should end with it.
  board.Do(me, [ship](const Call&) { Duel::SendtoDeck(ship, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  board.SummonByEffect(ship, {.type = SUMMON_TYPE_XYZ, .ignore_revive_limit = true})
      .NeverOffering(ship)
      .Resolve();
  // Makes sure that the summon counted as an Xyz Summon. Otherwise the ship could have kept silent
  // for that reason and not for its lack of materials.
  EXPECT_TRUE(ship.IsXyzSummoned());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Gunkan, TheFieldZoneGuardsAndRaisesGunkanFromTheExtraDeck) {
  struct Case {
    bool field, face_up;
    bool from_extra;
    bool applies;
    int ship_attack;
  };
  // A face-up field card lifts the second monster from 1000 to 1700, which is its 700 DEF added to
  // its ATK, and the ship from 1800 to 3400. In the last row the field card is there but the
  // monster is of no Extra Deck type, so only the ship gains and the monster is destroyed.
  for (Case row : {Case{true, true, true, true, 3400},
                   {true, false, true, false, 1800},
                   {false, true, true, false, 1800},
                   {true, true, false, false, 3400}}) {
    Board board;
    Card ship = board.Place(me, LOCATION_MZONE, kShip);
    Card gunkan = board.Place(
        me, LOCATION_MZONE,
        row.from_extra ? Plain{.type = TYPE_FUSION, .setcodes = {SET_GUNKAN}, .defense = 700}
                       : Plain{.setcodes = {SET_GUNKAN}, .defense = 700});
    if (row.field) {
      // The field card is the opponent's, so the effect has to look at both players' Field Zones.
      // Face-down it counts as none.
      board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
                  {.position = row.face_up ? POS_FACEUP : POS_FACEDOWN});
    }
    EXPECT_EQ(gunkan.GetAttack(), row.applies ? 1700 : 1000);
    EXPECT_EQ(ship.GetAttack(), row.ship_attack);
    // The destruction has to come from the opponent, because the guard does not stop its own
    // player's effects, as the next test shows.
    board.Destroy(opponent, gunkan).Resolve();
    EXPECT_EQ(gunkan.IsLocation(LOCATION_MZONE), row.applies);
  }
}

TEST(Gunkan, MyOwnEffectsStillDestroyTheGuardedShip) {
  Board board;
  Card ship = board.Place(me, LOCATION_MZONE, kShip);
  // With this card face-up the guard is on, so the ship's destruction below depends on whose
  // effect it is.
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Destroy(me, ship).Resolve();
  EXPECT_TRUE(ship.IsLocation(LOCATION_GRAVE));
}

// The order of the members matters: they are initialised from top to bottom, and platter and
// monsters are placed on board, which must exist first.
struct PlatterBoard {
  Board board;
  Card platter = board.Place(me, LOCATION_HAND, kPlatter);
  Group monsters = board.Fill(me, LOCATION_DECK, 3, kGunkan);
};

TEST(Gunkan, WithoutARevealTheOpponentPicksTheMonster) {
  PlatterBoard f;
  // A fourth monster makes the choice of three a real one and gives a card that must stay unseen
  // in the Deck.
  Card spare = f.board.Place(me, LOCATION_DECK, kGunkan);
  f.board.Place(me, LOCATION_HAND, CARD_SUSHIP_SHARI);
  Group shown = f.monsters;
  // Holding the rice brings up the question, answered No here. The first Choose is the player's
  // pick of three, and By hands the next one to the opponent, who takes one of them.
  f.board.Activate(f.platter).No().Choose(shown).By(opponent).Choose({shown[1]}).Resolve();
  EXPECT_TRUE(shown[1].IsLocation(LOCATION_HAND));
  EXPECT_TRUE(f.board.WasShown(shown[0], opponent) && f.board.WasShown(shown[2], opponent));
  EXPECT_TRUE(shown[0].IsLocation(LOCATION_DECK) && spare.IsLocation(LOCATION_DECK));
}

TEST(Gunkan, RevealingTheRiceLetsThePlayerPick) {
  PlatterBoard f;
  Card shari = f.board.Place(me, LOCATION_HAND, CARD_SUSHIP_SHARI);
  // After Yes the rice is chosen and shown. There is no By before the last Choose, so the player
  // who activated the card picks from the three.
  f.board.Activate(f.platter)
      .Yes()
      .Choose({shari})
      .Choose(f.monsters)
      .Choose({f.monsters[2]})
      .Resolve();
  EXPECT_TRUE(f.board.WasShown(shari, opponent));
  EXPECT_TRUE(f.monsters[2].IsLocation(LOCATION_HAND));
}

TEST(Gunkan, ThePlatterNeedsThreeGunkanMonstersThenAndAtResolution) {
  {
    Board board;
    Card platter = board.Place(me, LOCATION_HAND, kPlatter);
    board.Fill(me, LOCATION_DECK, 2, kGunkan);
    // Two monsters and this Spell make three cards of the set, which must not be enough.
    board.Place(me, LOCATION_DECK, kGunkanSpell);
    EXPECT_FALSE(board.CanActivate(platter));
  }
  PlatterBoard f;
  // Activation is legal with three monsters in the Deck. One leaves before resolution, two remain,
  // and nothing is added. The hand is empty because the platter itself was played from it.
  f.board.Activate(f.platter)
      .Meanwhile([&] { Duel::SendtoGrave(f.monsters[0], REASON_RULE); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Gunkan, ThePlatterShufflesThreeBackAndDrawsFromTheGraveyard) {
  Board board;
  Card platter = board.Place(me, LOCATION_GRAVE, kPlatter);
  Group monsters = board.Fill(me, LOCATION_GRAVE, 3, kGunkan);
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  EXPECT_TRUE(board.CanActivate(platter));
  // One of the three targets is banished before resolution, so two go back and one card is drawn:
  // deck + 2 - 1 = deck + 1.
  board.Activate(platter)
      .Choose(monsters)
      .Meanwhile([&] { Duel::Remove(monsters[0], POS_FACEUP, REASON_RULE); })
      .Resolve();
  EXPECT_TRUE(platter.IsLocation(LOCATION_REMOVED));
  // The card drawn may be one of those just shuffled in, so either place is right.
  EXPECT_TRUE(monsters[1].IsLocation(LOCATION_DECK) || monsters[1].IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck + 1);
}

TEST(Gunkan, ThePlatterWaitsATurnInTheGraveyardAndNeedsThreeGunkanMonsters) {
  for (bool third_is_monster : {true, false}) {
    Board board;
    Card platter = board.Place(me, LOCATION_HAND, kPlatter);
    Group deck = board.Fill(me, LOCATION_DECK, 3, kGunkan);
    board.Fill(me, LOCATION_GRAVE, 2, kGunkan);
    board.Place(me, LOCATION_GRAVE, third_is_monster ? kGunkan : kGunkanSpell);
    // The Deck holds exactly three monsters and the hand no rice, so the script goes straight to
    // the opponent's pick.
    board.Activate(platter).By(opponent).Choose({deck[0]}).Resolve();
    EXPECT_TRUE(platter.IsLocation(LOCATION_GRAVE));
    // In the first pass three monsters already lie in the Graveyard, so the refusal there comes
    // from the turn alone. In the second the Spell leaves it one short, and ending the turn does
    // not help.
    EXPECT_FALSE(board.CanActivate(platter));
    board.EndTurn().Resolve();
    EXPECT_EQ(board.CanActivate(platter), third_is_monster);
  }
}

// The Ship's and the Platter's searches are chosen at resolution and declared for no player: here
// the cards are the opponent's.
TEST(Gunkan, TheSearchesAreDeclaredForNoPlayer) {
  // Both blocks expect one card for the hand from the Deck, declared under PLAYER_0. The opponent
  // is the one acting, so a declaration naming that player would not match.
  auto from_deck = [] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); };
  {
    Board board({.turn_player = opponent});
    board.Place(opponent, LOCATION_DECK, kGunkanSpell);
    Card ship = board.Place(opponent, LOCATION_EXTRA, kShip);
    Card a = board.Place(opponent, LOCATION_MZONE, kShirauo);
    Card b = board.Place(opponent, LOCATION_MZONE);
    board.SpecialSummon(ship).Choose({a, b}).Trigger(ship).Inspect(from_deck).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card platter = board.Place(opponent, LOCATION_HAND, kPlatter);
    Group shown = board.Fill(opponent, LOCATION_DECK, 3, kGunkan);
    board.Activate(platter).Inspect(from_deck).Choose(shown).By(me).Choose({shown[1]}).Resolve();
  }
}

}  // namespace
