/*
 * Plays Infernity cards on small boards and checks when they may be used, what they offer, and how
 * cards and Life Points stand afterwards. Many of them turn on an empty hand, so tests add or
 * remove a single hand card to switch an effect on or off. Changes made in Meanwhile come after
 * activation and show what is read only at resolution. Where the opponent has to attack, the Board
 * is built with the turn already theirs. Loops over a flag or an enum repeat one play with a
 * single condition changed.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// The tests lean on printed values behind some of these passcodes: kPiercer is Level 4 with 1800
// ATK, while kDrawer and kDirect are Level 3 or lower.
constexpr Passcode kNegator = 12541409, kDrawer = 13582837, kChooser = 14425515, kMiller = 14550855,
                   kAvenger = 15313433, kReviver = 17502671, kAmbush = 18712704, kDirect = 18724123,
                   kDiscarder = 19828680, kPiercer = 25171661, kStrike = 30562585;

const Plain kInfernity = {
    .setcodes = {SET_INFERNITY}, .attribute = ATTRIBUTE_DARK, .race = RACE_FIEND};

// An opponent's monster effect is negated, and its Level x 100 may be dealt as damage.
TEST(Infernity, NegatorNegatesAnOpponentsMonsterEffectAndMayBurn) {
  for (bool burn : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kNegator);
    board.Place(me, LOCATION_MZONE, kInfernity);
    // The effect belongs to the opponent, so its 1000 damage would fall on me; my Life Points
    // staying at 8000 proves the negation.
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::DamageOpponent(1000));
    Play play = board.Activate(quick).Respond(trap);
    (burn ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_EQ(Duel::GetLP(opponent), burn ? 8000 - 400 : 8000);
    // The Infernity is still face-up and the new effect is again an opposing monster's, so the
    // second copy is held back by a limit on the card's name.
    Card second = board.Place(me, LOCATION_SZONE, kNegator);
    board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(second).Resolve();
  }
}

// The burn reads the negated card's Level as the Trap resolves: raised while the link waits, or on
// a card banished since, which keeps its Level.
TEST(Infernity, NegatorBurnsByTheLevelAtResolution) {
  for (bool banished : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kNegator);
    board.Place(me, LOCATION_MZONE, kInfernity);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
    board.Activate(quick)
        .Respond(trap)
        .Meanwhile([&] {
          if (banished) {
            Duel::Remove(quick, POS_FACEUP, REASON_EFFECT);
          } else {
            // Level 4 + 2 = 6 gives 600 damage and leaves 7400; the banished card keeps Level 4,
            // so 400 damage leaves 7600.
            board.Affect(quick, EFFECT_UPDATE_LEVEL, 2);
          }
        })
        .Yes()
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 100 * (banished ? 4 : 6)) << banished;
  }
}

TEST(Infernity, NegatorNeedsAFaceUpInfernityAndAnOpponentsMonsterEffect) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kNegator);
  board.Place(me, LOCATION_MZONE, kInfernity, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER)).NeverOffering(trap).Resolve();
  // From here on a face-up Infernity is present, so the next two refusals come from the activated
  // effect alone: one is the player's own, the other a Trap's.
  board.Place(me, LOCATION_MZONE, kInfernity);
  board.Activate(board.PlaceQuick(me, TYPE_MONSTER)).NeverOffering(trap).Resolve();
  board.Activate(board.PlaceQuick(opponent, TYPE_TRAP)).NeverOffering(trap).Resolve();
}

// Set this turn, it can be activated only while its player's hand is empty.
TEST(Infernity, NegatorCanBeActivatedTheTurnItWasSetWithAnEmptyHand) {
  for (bool empty : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_HAND, kNegator);
    board.Place(me, LOCATION_MZONE, kInfernity);
    if (!empty) board.Place(me, LOCATION_HAND, Plain{});
    // Setting the Trap takes it out of the hand, which leaves the hand empty unless the extra card
    // was added.
    board.Set(trap).Resolve();
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
    if (empty) {
      board.Activate(quick).Respond(trap).No().Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
    } else {
      board.Activate(quick).NeverOffering(trap).Resolve();
    }
  }
}

// The card drawn is the one that was on top: a monster burns the opponent by its Level, anything
// else burns the player.
TEST(Infernity, DrawerBurnsByTheCardItDraws) {
  struct Case {
    Plain top;
    int mine, theirs;
  };
  // Level 4 x 200 = 800 takes the opponent from 8000 to 7200; a Spell costs the player 500 and
  // leaves 7500.
  for (const Case& test :
       {Case{{.level = 4}, 8000, 7200}, Case{{.type = TYPE_SPELL}, 7500, 8000}}) {
    Board board;
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
    Card top = board.Place(me, LOCATION_DECK, test.top);
    board.Activate(drawer).Resolve();
    EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(top, opponent));
    EXPECT_EQ(Duel::GetLP(me), test.mine);
    EXPECT_EQ(Duel::GetLP(opponent), test.theirs);
    // Empties the hand again, so the refusal that follows is due to the spent use and not to the
    // drawn card.
    Duel::SendtoGrave(top, REASON_EFFECT);
    EXPECT_FALSE(board.CanActivate(drawer));
  }
}

TEST(Infernity, DrawerNeedsAnEmptyHandAndChecksItAgain) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  Card held = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanActivate(drawer));
  Duel::SendtoGrave(held, REASON_EFFECT);
  // The hand is empty at activation but holds this card at resolution, so there is neither a draw
  // nor a burn: one card in hand and 16000 Life Points between the players.
  board.Activate(drawer).Meanwhile([&] { Duel::SendtoHand(held, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetLP(me) + Duel::GetLP(opponent), 16000);
}

TEST(Infernity, ChooserSummonsAFiendFromTheHand) {
  Board board;
  Card chooser = board.Place(me, LOCATION_MZONE, kChooser);
  Card fiend = board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(chooser, 0).Offering({fiend}).Choose({fiend}).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
  // Once per turn by name, with another Fiend to summon.
  board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  Card copy = board.Place(me, LOCATION_MZONE, kChooser);
  EXPECT_FALSE(board.CanActivate(chooser, 0) || board.CanActivate(copy, 0));
}

// The opponent chooses. A revealed monster turns the player's effect damage onto the opponent; a
// revealed Spell costs 4000 and leaves the damage as it is; the other rule spares the player all
// effect damage.
TEST(Infernity, ChooserLetsTheOpponentPickADamageRule) {
  struct Case {
    int option;
    Plain top;
    int mine, theirs;
  };
  // The test later deals the player 1000 effect damage. Option 2 with a monster on top sends it to
  // the opponent, 8000 - 1000 = 7000; with a Spell the player loses 4000 and the 1000 as well,
  // 8000 - 5000 = 3000; option 3 cancels it and leaves both at 8000.
  for (const Case& test :
       {Case{2, {.level = 4}, 8000, 7000}, Case{2, {.type = TYPE_SPELL}, 3000, 8000},
        Case{3, {.level = 4}, 8000, 8000}}) {
    Board board;
    Card chooser = board.Place(me, LOCATION_GRAVE, kChooser);
    Card top = board.Place(me, LOCATION_DECK, test.top);
    board.Activate(chooser, 1).By(opponent).Option(aux::Stringid(kChooser, test.option)).Resolve();
    EXPECT_TRUE(chooser.IsLocation(LOCATION_REMOVED));
    // The top card is revealed only under option 2; option 3 leaves the Deck alone.
    EXPECT_EQ(board.WasShown(top, opponent), test.option == 2);
    board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(Duel::GetLP(me), test.mine) << test.option;
    EXPECT_EQ(Duel::GetLP(opponent), test.theirs);
    // The hand is still empty and option 3 needs no Deck, so this copy is refused by a limit on
    // the name.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kChooser), 1));
  }
}

TEST(Infernity, ChooserOffersOnlyTheSecondRuleWithAnEmptyDeck) {
  Board board({.deck = 0});
  Card chooser = board.Place(me, LOCATION_GRAVE, kChooser);
  // A card in the opponent's Deck does not bring the reveal back: only the player's own Deck
  // counts.
  board.Place(opponent, LOCATION_DECK, Plain{});
  board.Activate(chooser, 1).Resolve();  // one choice: asked nothing
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Board held;
  Card other = held.Place(me, LOCATION_GRAVE, kChooser);
  held.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(held.CanActivate(other, 1));
}

// It mills as many Infernity cards as were discarded, at most 2.
TEST(Infernity, MillerDiscardsOneOrTwoAndMillsAsMany) {
  Board board;
  Card one = board.Place(me, LOCATION_HAND, Plain{});
  Card milled = board.Place(me, LOCATION_DECK, kInfernity);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_INFERNITY}});
  board.Activate(board.Place(me, LOCATION_HAND, kMiller)).Choose({milled}).Resolve();
  EXPECT_TRUE(one.IsLocation(LOCATION_GRAVE) && milled.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);

  Board more;
  Group hand = more.Fill(me, LOCATION_HAND, 3);
  Group deck = more.Fill(me, LOCATION_DECK, 3, kInfernity);
  // Three cards are in hand and three Infernity cards in the Deck, and two of each go: the number
  // discarded sets the number milled.
  more.Activate(more.Place(me, LOCATION_HAND, kMiller))
      .Choose({hand[0], hand[1]})
      .Choose({deck[0], deck[1]})
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_TRUE(deck[2].IsLocation(LOCATION_DECK));
}

// The whole hand pays; the monster comes back and the opponent takes 1000, even if it cannot.
TEST(Infernity, AvengerRevivesABattleDestroyedInfernityAndBurns) {
  for (bool gone : {false, true}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
    Card mine = board.Place(me, LOCATION_MZONE, kInfernity);
    Group hand = board.Fill(me, LOCATION_HAND, 2);
    board.Fill(opponent, LOCATION_MZONE, 4);  // the opponent's lack of room does not matter
    board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2000}), mine)
        .Respond(trap)
        .Inspect([] {
          // Read while the Trap waits: the full 1000 is declared for the opponent before it is
          // known whether the monster can return.
          std::optional<OperationInfo> burn = Duel::GetOperationInfo(1, CATEGORY_DAMAGE);
          ASSERT_TRUE(burn.has_value());
          EXPECT_EQ(std::tuple(burn->player, burn->param), std::tuple(opponent, 1000));
        })
        .Meanwhile([&] {
          // The monster leaves the Graveyard before resolution. The burn does not depend on the
          // revival, so the opponent ends at 8000 - 1000 = 7000 in both runs.
          if (gone) Duel::Remove(mine, POS_FACEUP, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    EXPECT_TRUE(hand[0].IsLocation(LOCATION_GRAVE) && hand[1].IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(mine.IsLocation(LOCATION_MZONE), !gone);
    EXPECT_EQ(Duel::GetLP(opponent), 7000);
  }
}

// The destroyed Infernity banished and sent back to the Graveyard by its own trigger's cost before
// the Trap is a new card there, no longer the one the battle destroyed: it is not revived.
TEST(Infernity, AvengerDoesNotReviveAnInfernityThatCameBackANewCard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card mine = board.Place(me, LOCATION_MZONE, kInfernity);
  // Cards to pay with, so that the cost is not what keeps the Trap from being offered.
  board.Fill(me, LOCATION_HAND, 2);
  ComesBackToTheGraveyardOn(board, mine, EVENT_BATTLE_DESTROYED);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2000}), mine)
      .NeverOffering(trap)
      .Resolve();
  // The card does lie in the Graveyard, so its place is not what rules it out.
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(Infernity, AvengerNeedsACardInTheHandAndAnInfernity) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kAvenger);
  Card mine = board.Place(me, LOCATION_MZONE, kInfernity);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2000}), mine)
      .NeverOffering(trap)
      .Resolve();
  // Now the cost can be paid, but the monster destroyed in the second battle is no Infernity; the
  // one lost earlier still lies in the Graveyard and does not count.
  board.Place(me, LOCATION_HAND, Plain{});
  board
      .Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 2000}),
              board.Place(me, LOCATION_MZONE, Plain{}))
      .NeverOffering(trap)
      .Resolve();
}

// With an empty hand: two Level 3 or lower Infernity monsters come back with their effects negated.
TEST(Infernity, ReviverBringsBackTwoNegated) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card a = board.Place(me, LOCATION_GRAVE, kDrawer);
  Card b = board.Place(me, LOCATION_GRAVE, kDirect);
  board.Place(me, LOCATION_GRAVE, kPiercer);  // Level 4
  // The Reviver itself is not on offer, and neither is the Level 4 Piercer, which is one Level too
  // high.
  board.Activate(reviver).Offering({a, b}).Choose({a, b}).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(a.IsDisabled() && b.IsDisabled());
}

// At resolution the targets left come back together, or none of them.
TEST(Infernity, ReviverSummonsTheTargetsLeftOrNone) {
  enum Change { kOneTargetLeft, kTooFewZones, kOneAtATime };
  for (Change change : {kOneTargetLeft, kTooFewZones, kOneAtATime}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
    Card a = board.Place(me, LOCATION_GRAVE, kDrawer);
    Card b = board.Place(me, LOCATION_GRAVE, kDirect);
    board.Fill(me, LOCATION_MZONE, 3);
    Card held = board.Place(me, LOCATION_GRAVE, Plain{});
    board.Activate(reviver)
        .Choose({a, b})
        .Meanwhile([&] {
          // This also puts a card in the hand, yet b is still summoned: the empty hand matters for
          // the activation, not for the resolution.
          if (change == kOneTargetLeft) Duel::SendtoHand(a, REASON_EFFECT);
          // The extra monster takes one of the two zones the three fillers left free; with one
          // zone for two targets, neither is summoned.
          if (change == kTooFewZones) Duel::SpecialSummon(held, me);
          if (change == kOneAtATime) {
            PlayerEffect(held, CARD_BLUEEYES_SPIRIT, Side::You).RegisterFor(me);
          }
        })
        .Resolve();
    EXPECT_EQ(b.IsLocation(LOCATION_MZONE), change == kOneTargetLeft) << change;
  }
}

TEST(Infernity, ReviverNeedsAnEmptyHandTwoZonesAndTwoOthers) {
  enum Miss { kCardInHand, kOneZone, kOneOther, kOneAtATime };
  for (Miss miss : {kCardInHand, kOneZone, kOneOther, kOneAtATime}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
    board.Place(me, LOCATION_GRAVE, kDrawer);
    // Without this one only kDrawer remains, and the Reviver does not count as the second target.
    if (miss != kOneOther) board.Place(me, LOCATION_GRAVE, kDirect);
    if (miss == kCardInHand) board.Place(me, LOCATION_HAND, Plain{});
    if (miss == kOneZone) board.Fill(me, LOCATION_MZONE, 4);
    if (miss == kOneAtATime) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    EXPECT_FALSE(board.CanActivate(reviver)) << miss;
  }
}

// The attacker of a face-up Infernity is destroyed and an Infernity comes back; an attacker that
// was turned to Defense Position stops the whole effect.
TEST(Infernity, AmbushDestroysTheAttackerAndRevives) {
  for (bool defense : {false, true}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kAmbush);
    Card grave = board.Place(me, LOCATION_GRAVE, kInfernity);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, board.Place(me, LOCATION_MZONE, kInfernity))
        .Respond(trap)
        .Choose({grave})
        .Meanwhile([&] {
          if (defense) Duel::ChangePosition(attacker, POS_FACEUP_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), !defense);
    EXPECT_EQ(grave.IsLocation(LOCATION_MZONE), !defense);
  }
}

// The battle still names an attacker that an earlier link's cost banished and put back as a new
// card, which no longer attacks: the ambush is no longer offered against it.
TEST(Infernity, AmbushTargetsNoAttackerThatHasLeftTheBattle) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kAmbush);
  board.Place(me, LOCATION_GRAVE, kInfernity);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Gives the attacker an effect to use on its own attack declaration. The operation is empty
  // because the cost alone does the work: the card leaves and returns before the Trap could be
  // activated.
  Quick(attacker, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetCountLimit(1)
      .SetCost([attacker](const Call& call) {
        // A probe only asks whether the cost can be paid, so the card must not move then; it moves
        // when the cost is really paid.
        if (!call.IsProbe()) BanishAndReturn(attacker);
        return true;
      })
      .SetOperation({})
      .Register();
  board.Attack(attacker, board.Place(me, LOCATION_MZONE, kInfernity))
      .Respond(attacker)
      .NoLongerOffering(trap)
      .Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
}

TEST(Infernity, AmbushNeedsAnEmptyHandAndAFaceUpInfernityAttacked) {
  // Each run breaks one condition: in 0 the attacked Infernity is face-down, in 1 the player holds
  // a card.
  for (int miss : {0, 1}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kAmbush);
    board.Place(me, LOCATION_GRAVE, kInfernity);
    Card attacked = board.Place(me, LOCATION_MZONE, kInfernity,
                                {.position = miss == 0 ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    if (miss == 1) board.Place(me, LOCATION_HAND, Plain{});
    board.Attack(board.Place(opponent, LOCATION_MZONE, Plain{}), attacked)
        .NeverOffering(trap)
        .Resolve();
  }
}

// Both stop applying as soon as a card enters their controller's hand.
TEST(Infernity, DirectAttackerAndPiercerNeedAnEmptyHand) {
  for (bool empty : {true, false}) {
    Board board;
    Card direct = board.Place(me, LOCATION_MZONE, kDirect);
    // With an opposing monster on the field, a direct attack is possible only through the card's
    // own effect.
    board.Place(opponent, LOCATION_MZONE, Plain{});
    Card piercer = board.Place(me, LOCATION_MZONE, kPiercer);
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
    if (!empty) board.Place(me, LOCATION_HAND, Plain{});
    EXPECT_EQ(direct.GetAttackableTarget().direct, empty);
    // Piercer's 1800 ATK against 1000 DEF leaves 800 to pierce, and 8000 - 800 = 7200; with a card
    // in hand, attacking a Defense Position monster costs its player nothing.
    board.Attack(piercer, wall).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), empty ? 7200 : 8000);
  }
}

TEST(Infernity, DiscarderDiscardsTheHandThenMayRevive) {
  for (bool revive : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDiscarder);
    // Three cards besides the spell; the last board of this test shows that two are too few.
    Group hand = board.Fill(me, LOCATION_HAND, 3);
    Card grave = board.Place(me, LOCATION_GRAVE, kInfernity);
    // This card and the three discarded ones join the Infernity in the Graveyard, and the offer
    // still holds only the Infernity.
    board.Place(me, LOCATION_GRAVE, Plain{});
    Play play = board.Activate(spell);
    (revive ? play.Yes().Offering({grave}).Choose({grave}) : play.No()).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    EXPECT_EQ(grave.IsLocation(LOCATION_MZONE), revive);
  }
  {
    // Without a free Main Monster Zone of its player's, no revival is offered.
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDiscarder);
    board.Fill(me, LOCATION_HAND, 3);
    board.Fill(me, LOCATION_MZONE, 5);
    Card grave = board.Place(me, LOCATION_GRAVE, kInfernity);
    // Five monsters fill the zones, so the play runs through without a Yes or a No; the discard
    // happens all the same.
    board.Activate(spell).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
    EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDiscarder);
  board.Fill(me, LOCATION_HAND, 2);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(Infernity, DiscarderAlsoRevivesALevel8DarkDragonSynchro) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDiscarder);
  board.Fill(me, LOCATION_HAND, 3);
  Card synchro = board.Place(me, LOCATION_GRAVE,
                             {.type = TYPE_EFFECT | TYPE_SYNCHRO,
                              .attribute = ATTRIBUTE_DARK,
                              .race = RACE_DRAGON,
                              .level = 8});
  // It differs only in its Level, 7 in place of 8, and that is enough to leave it out of the
  // offer.
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_EFFECT | TYPE_SYNCHRO,
               .attribute = ATTRIBUTE_DARK,
               .race = RACE_DRAGON,
               .level = 7});
  board.Activate(spell).Yes().Offering({synchro}).Choose({synchro}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
}

// It revives an Infernity and destroys every other face-up monster with less ATK, and the Battle
// Phase is gone for the turn.
TEST(Infernity, StrikeRevivesAndDestroysTheWeaker) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kStrike);
  Card revived = board.Place(me, LOCATION_GRAVE, kPiercer);  // 1800 ATK
  Card weak_mine = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card hidden =
      board.Place(opponent, LOCATION_MZONE, {.attack = 100}, {.position = POS_FACEDOWN_DEFENSE});
  // Against 1800 ATK, 500 and 1000 are weaker and are destroyed, the player's own monster
  // included. 2000 is not weaker, and the face-down monster survives with 100 because only face-up
  // ones are compared.
  board.Activate(spell).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE) && revived.IsControler(me));
  EXPECT_TRUE(weak_mine.IsLocation(LOCATION_GRAVE) && weak.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(strong.IsOnField() && hidden.IsOnField());
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

TEST(Infernity, StrikeIsNotForMainPhase2NorWithACardInHand) {
  Board board;
  board.Place(me, LOCATION_GRAVE, kInfernity);
  Card spell = board.Place(me, LOCATION_SZONE, kStrike);
  Card held = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanActivate(spell));
  Duel::SendtoGrave(held, REASON_EFFECT);
  EXPECT_TRUE(board.CanActivate(spell));
  // The hand is empty and the target still there, so the change of phase alone turns a yes into a
  // no.
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(spell));
}

// The Discarder declares its discard and its possible revival for no player: here the cards are
// the opponent's.
TEST(Infernity, DiscardersDeclarationsNameNoPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kDiscarder);
  board.Fill(opponent, LOCATION_HAND, 3);
  board.Place(opponent, LOCATION_GRAVE, kInfernity);
  board.Activate(spell)
      .Inspect([] {
        std::optional<OperationInfo> discard = Duel::GetOperationInfo(1, CATEGORY_HANDES);
        ASSERT_TRUE(discard.has_value());
        // The number to discard, 3, stands in the last field, while the count stays at 0.
        EXPECT_EQ(std::tuple(discard->count, discard->player, discard->param),
                  std::tuple(0, PLAYER_0, std::int64_t{3}));
        // Declared as possible only, since the player may still decline the revival, as happens
        // right after.
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE);
      })
      .No()
      .Resolve();
}

}  // namespace
