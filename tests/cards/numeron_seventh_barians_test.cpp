#include "copied_activation.h"
#include "xyz_fixture.h"

namespace {

constexpr Passcode kDoubler = 15232745, kBarian = 16908882, kSweeper = 20936251,
                   kSeventh = 23153227;

const Plain kNumeron = {.type = TYPE_EFFECT, .setcodes = {SET_NUMERON}, .attack = 1200};
const Plain kExtraMonster = {.type = TYPE_EFFECT | TYPE_XYZ};

// At the end of a battle with an opponent's monster every face-up Numeron monster of its player's,
// itself included, doubles the ATK it has then, until the end of the turn; it survives the battle.
TEST(NumeronSeventhBarians, TheRankOneDoublesTheNumeronMonstersAfterABattle) {
  Board board;
  Card xyz = PlaceXyz(board, kDoubler);
  Card numeron = board.Place(me, LOCATION_MZONE, kNumeron);
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_NUMERON}, .attack = 3000});
  board.Attack(xyz, theirs).Trigger(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(xyz.GetAttack(), 2000);
  EXPECT_EQ(numeron.GetAttack(), 2400);
  EXPECT_EQ(other.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 3000);
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  board.EndTurn().Resolve();
  EXPECT_EQ(numeron.GetAttack(), 1200);
}

TEST(NumeronSeventhBarians, TheRankOneDoesNotAnswerADirectAttack) {
  Board board;
  Card xyz = PlaceXyz(board, kDoubler);
  board.Attack(xyz).NeverOffering(xyz).Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1000);
}

// Only with a face-up Numerounious monster; every Spell and Trap of the opponent's, none of its own
// player's, and the damage only when something was destroyed.
TEST(NumeronSeventhBarians, TheSweeperClearsTheOpponentsSpellsAndTraps) {
  Board board;
  Card sweeper = board.Place(me, LOCATION_HAND, kSweeper);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card down = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NUMEROUNIOUS}},
                          {.position = POS_FACEDOWN_DEFENSE});
  Card up = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NUMEROUNIOUS}});
  EXPECT_FALSE(board.CanActivate(sweeper));  // only a Spell of your own
  Group theirs = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_TRAP});
  Duel::SendtoGrave(up, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(sweeper));  // no face-up Numerounious monster
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_NUMEROUNIOUS}});
  board.Activate(sweeper).Resolve();
  EXPECT_EQ(theirs.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 2);
  EXPECT_TRUE(mine.IsOnField() && down.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 7000);

  Card again = board.Place(me, LOCATION_HAND, kSweeper);
  Card guarded = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Affect(guarded, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Activate(again).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// Seventh and Barians Spells and Traps and Rank-Up-Magic Quick-Play Spells, never its own name; to
// the hand, shown, or on top of the Deck while the Deck holds more than that card.
TEST(NumeronSeventhBarians, TheSeventhSpellSearchesOrStacksTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSeventh);
  board.Place(me, LOCATION_DECK, kSeventh);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_RANK_UP_MAGIC}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_BARIANS}});
  Card seventh = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SEVENTH}});
  Card barians = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_BARIANS}});
  Card rum = board.Place(me, LOCATION_DECK,
                         {.type = TYPE_SPELL | TYPE_QUICKPLAY, .setcodes = {SET_RANK_UP_MAGIC}});
  board.Activate(spell).Offering({seventh, barians, rum}).Choose({rum}).Option(1).Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst(), rum);
  EXPECT_TRUE(board.WasShown(rum));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSeventh)));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card third = board.Place(me, LOCATION_HAND, kSeventh);
  board.Activate(third).Choose({barians}).Option(0).Resolve();
  EXPECT_TRUE(barians.IsLocation(LOCATION_HAND) && board.WasShown(barians, opponent));
}

TEST(NumeronSeventhBarians, TheSeventhSpellOnlyAddsWhenTheDeckHoldsOneCard) {
  Board board({.deck = 0});
  Card spell = board.Place(me, LOCATION_HAND, kSeventh);
  Card seventh = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SEVENTH}});
  board.Activate(spell).Choose({seventh}).Resolve();
  EXPECT_TRUE(seventh.IsLocation(LOCATION_HAND));
}

// From the Graveyard, while the opponent controls a monster summoned from the Extra Deck, it
// becomes the activation of a Rank-Up-Magic Spell sent from the hand.
TEST(NumeronSeventhBarians, TheSeventhSpellCopiesARankUpMagicSpellFromTheGraveyard) {
  Board board;
  Card seventh = board.Place(me, LOCATION_GRAVE, kSeventh);
  Card rum = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_RANK_UP_MAGIC}});
  Activation(rum)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
  Card plain = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(seventh));
  Card extra = board.Place(opponent, LOCATION_MZONE, kExtraMonster);
  board.Activate(seventh).Choose({extra}).Resolve();
  EXPECT_TRUE(seventh.IsLocation(LOCATION_REMOVED) && rum.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(extra.IsLocation(LOCATION_GRAVE) && plain.IsLocation(LOCATION_MZONE));

  // Once a turn for every copy.
  Card again = board.Place(me, LOCATION_GRAVE, kSeventh);
  Card second =
      board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_RANK_UP_MAGIC}});
  Activation(second).Does(action::Draw(1)).Register();
  board.Place(opponent, LOCATION_MZONE, kExtraMonster);
  EXPECT_FALSE(board.CanActivate(again));
}

// The copied Spell keeps its own labels: its target and operation read and change them as this
// effect's, and the Spell takes them back.
TEST(NumeronSeventhBarians, TheSeventhSpellRunsTheCopiedSpellWithItsOwnLabels) {
  Board board;
  Card seventh = board.Place(me, LOCATION_GRAVE, kSeventh);
  board.Place(opponent, LOCATION_MZONE, kExtraMonster);
  Card kept = board.Place(me, LOCATION_DECK);
  Card rum = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_RANK_UP_MAGIC}});
  Effect copied = LabelReadingActivation(rum, kept);
  board.Activate(seventh).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8600);
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(copied.GetLabel(), 6);
}

// A Rank-Up-Magic Spell whose activation answers a chain link could not be activated in an open
// Main Phase, so it is not copied there: only one that could be is offered.
TEST(NumeronSeventhBarians, TheSeventhSpellCopiesOnlyASpellThatCouldBeActivatedNow) {
  Board board;
  Card seventh = board.Place(me, LOCATION_GRAVE, kSeventh);
  board.Place(opponent, LOCATION_MZONE, kExtraMonster);
  const Plain quick = {.type = TYPE_SPELL | TYPE_QUICKPLAY, .setcodes = {SET_RANK_UP_MAGIC}};
  Card answer = board.Place(me, LOCATION_HAND, quick);
  Activation(answer, EVENT_CHAINING).Does(action::NegateAndDestroy()).Register();
  EXPECT_FALSE(board.CanActivate(seventh));
  Card drawing = board.Place(me, LOCATION_HAND, quick);
  Activation(drawing).Does(action::Draw(1)).Register();
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(seventh).Offering({drawing}).Choose({drawing}).Resolve();
  EXPECT_TRUE(drawing.IsLocation(LOCATION_GRAVE) && answer.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);  // one sent, one drawn
}

// The Spell is asked for its activation once it has been sent: one that needs a second card in the
// hand beside itself is copied only while the hand holds that card after the send.
TEST(NumeronSeventhBarians, TheSeventhSpellAsksForTheActivationAfterTheSend) {
  for (auto [others, copied] : {std::pair(1, false), {2, true}}) {
    SCOPED_TRACE(others);
    Board board;
    Card seventh = board.Place(me, LOCATION_GRAVE, kSeventh);
    board.Place(opponent, LOCATION_MZONE, kExtraMonster);
    Card rum =
        board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_RANK_UP_MAGIC}});
    Activation(rum)
        .SetTarget([](const Call& call) {
          return !call.IsProbe() || Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) >= 2;
        })
        .SetOperation([](const Call& call) { Duel::Recover(call.tp, 500, REASON_EFFECT); })
        .Register();
    board.Fill(me, LOCATION_HAND, others);
    board.Activate(seventh).Resolve();
    EXPECT_TRUE(seventh.IsLocation(LOCATION_REMOVED) && rum.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me), copied ? 8500 : 8000);
  }
}

TEST(NumeronSeventhBarians, TheSeventhSpellCopiesOnlyRankUpMagicSpells) {
  Board board;
  Card seventh = board.Place(me, LOCATION_GRAVE, kSeventh);
  board.Place(opponent, LOCATION_MZONE, kExtraMonster);
  Card trap = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_BARIANS}});
  Activation(trap).Does(action::Draw(1)).Register();
  EXPECT_FALSE(board.CanActivate(seventh));
}

// Once a turn, with materials and Barians Spells and Traps to spare.
TEST(NumeronSeventhBarians, TheBarianSearchesABariansSpellOrTrapOnceATurn) {
  Board board;
  Card xyz = PlaceXyz(board, kBarian, 2);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_BARIANS}});
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_BARIANS}});
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_BARIANS}});
  board.Activate(xyz).ChooseAny().Offering({trap, spell}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && board.WasShown(trap, opponent));
  EXPECT_FALSE(board.CanActivate(xyz));
}

// An Xyz Monster that takes any one monster.
Card PlaceTaker(Board& board) {
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 5});
  xyz.EnableReviveLimit();
  Xyz::AddProcedure(xyz, {.count = 1});
  return xyz;
}

// The Xyz Monster made with it banishes, as it is Xyz Summoned, 1 Spell and 4 monsters of
// different Attributes that the opponent picks from their Deck, or else the top 10 cards there.
TEST(NumeronSeventhBarians, TheBarianMakesItsXyzBanishFromTheOpponentsDeck) {
  for (bool picks : {true, false}) {
    SCOPED_TRACE(picks);
    Board board({.deck = 0});
    Card barian = PlaceXyz(board, kBarian);
    Card taker = PlaceTaker(board);
    board.Fill(opponent, LOCATION_DECK, 8);
    Card spell = board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL});
    Group monsters;
    for (Attribute a : {ATTRIBUTE_WATER, ATTRIBUTE_FIRE, ATTRIBUTE_WIND, ATTRIBUTE_LIGHT}) {
      monsters.AddCard(board.Place(opponent, LOCATION_DECK, {.attribute = a}));
    }
    Group top = Duel::GetDecktopGroup(opponent, 10);
    Play play = board.SpecialSummon(taker).Choose({barian}).By(opponent);
    if (picks) {
      Group picked = monsters.Clone().AddCard(spell);
      play.Yes().Choose(picked).Resolve();
      EXPECT_TRUE(picked.IsExists([](Card c) { return !c.IsLocation(LOCATION_REMOVED); }, 0) &&
                  picked.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }) == 5);
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 5);
    } else {
      play.No().Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 10);
      EXPECT_EQ(top.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 10);
    }
    EXPECT_TRUE(taker.IsType(TYPE_EFFECT));
  }
}

// A full Deck of 40: 10 Spells, 3 Traps and 27 monsters of six Attributes. A Spell is picked first;
// no second Spell joins, and once a monster is picked none of its Attribute does.
TEST(NumeronSeventhBarians, TheBarianXyzBanishesFiveOfAKindFromAFullDeck) {
  Board board({.deck = 0});
  Card barian = PlaceXyz(board, kBarian);
  Card taker = PlaceTaker(board);
  constexpr Attribute kAttributes[] = {ATTRIBUTE_EARTH, ATTRIBUTE_WATER, ATTRIBUTE_FIRE,
                                       ATTRIBUTE_WIND,  ATTRIBUTE_LIGHT, ATTRIBUTE_DARK};
  Group spells = board.Fill(opponent, LOCATION_DECK, 10, {.type = TYPE_SPELL});
  board.Fill(opponent, LOCATION_DECK, 3, {.type = TYPE_TRAP});
  Group monsters;
  for (int i = 0; i < 27; ++i) {
    monsters.AddCard(
        board.Place(opponent, LOCATION_DECK,
                    {.attribute = kAttributes[i % 6], .level = 1 + i % 12, .attack = 100 * i}));
  }
  const std::vector<Card>& m = monsters.cards();  // m[i] has the Attribute kAttributes[i % 6]
  Card spell = spells.cards()[4];
  Group picked = Group::FromCards({spell, m[1], m[8], m[15], m[22]});
  board.SpecialSummon(taker)
      .Choose({barian})
      .By(opponent)
      .Yes()
      .Offering(spells)
      .Choose({spell})
      .Offering(monsters)
      .Choose({m[1]})
      .Offering(monsters.Filter([](Card c) { return !c.IsAttribute(ATTRIBUTE_WATER); }))
      .Choose({m[8], m[15], m[22]})
      .Resolve();
  EXPECT_EQ(picked.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 5);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 5);
}

// Two copies made into one Xyz Monster give it the effect once.
TEST(NumeronSeventhBarians, TheBarianGivesItsEffectOnceATurn) {
  Board board({.deck = 0});
  Group barians = Group().AddCard(PlaceXyz(board, kBarian)).AddCard(PlaceXyz(board, kBarian));
  Card taker = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 5});
  taker.EnableReviveLimit();
  Xyz::AddProcedure(taker, {.count = 2});
  board.Fill(opponent, LOCATION_DECK, 25);
  board.SpecialSummon(taker).Choose(barians).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 10);
}

// Without a Spell, or with too few Attributes, the opponent is asked nothing.
TEST(NumeronSeventhBarians, TheBarianXyzBanishesTheTopTenWithoutAChoice) {
  for (bool spell : {true, false}) {
    Board board({.deck = 0});
    Card barian = PlaceXyz(board, kBarian);
    Card taker = PlaceTaker(board);
    board.Fill(opponent, LOCATION_DECK, 10, {.attribute = ATTRIBUTE_WATER});
    for (Attribute a : {ATTRIBUTE_FIRE, ATTRIBUTE_WIND}) {
      board.Place(opponent, LOCATION_DECK, {.attribute = a});
    }
    board.Place(opponent, LOCATION_DECK,
                spell ? Plain{.type = TYPE_SPELL} : Plain{.attribute = ATTRIBUTE_LIGHT});
    board.SpecialSummon(taker).Choose({barian}).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_REMOVED), 10);
  }
}

}  // namespace
