#include "board.h"

namespace {

constexpr Passcode kShuffler = 11877465, kStacker = 16693254, kSpirit = 17241370,
                   kSorter = 19959742, kMiller = 21496848, kSpell = 28429121, kSeeker = 29888389,
                   kGuesser = 30334522;

const Plain kGishki = {.setcodes = {SET_GISHKI}};

Card Top(Player player) { return Duel::GetDecktopGroup(player, 1).GetFirst(); }

// The only Gishki monster of the Deck ends on top, shown to both, once per turn; a Gishki Spell
// and a monster of another kind are not offered.
TEST(Gishki, TheStackerPutsAGishkiMonsterOnTopOncePerTurn) {
  Board board;
  Card stacker = board.Place(me, LOCATION_MZONE, kStacker);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GISHKI}});
  board.Place(me, LOCATION_DECK, Plain{});
  Card gishki = board.Place(me, LOCATION_DECK, kGishki, {.sequence = 0});
  board.Fill(me, LOCATION_DECK, 3);
  board.Activate(stacker).Offering({gishki}).Choose({gishki}).Resolve();
  EXPECT_EQ(Top(me), gishki);
  EXPECT_TRUE(board.WasShown(gishki, me));
  EXPECT_TRUE(board.WasShown(gishki, opponent));
  EXPECT_FALSE(board.CanActivate(stacker));

  Board empty;
  empty.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_GISHKI}});
  EXPECT_FALSE(empty.CanActivate(empty.Place(me, LOCATION_MZONE, kStacker)));
}

// Normal Summoned or flipped, the Spirit may put a Gishki monster of its controller's Graveyard
// on top of the Deck; it cannot be Special Summoned.
TEST(Gishki, TheSpiritReturnsAGishkiMonsterToTheTopOfTheDeck) {
  Board board;
  Card spirit = board.Place(me, LOCATION_HAND, kSpirit);
  Card gishki = board.Place(me, LOCATION_GRAVE, kGishki);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_GISHKI}});
  board.Place(opponent, LOCATION_GRAVE, kGishki);
  board.Summon(spirit).Trigger(spirit).Offering({gishki}).Choose({gishki}).Resolve();
  EXPECT_EQ(Top(me), gishki);
  board.EndTurn().Resolve();  // a Spirit goes back to the hand in the End Phase
  EXPECT_TRUE(spirit.IsLocation(LOCATION_HAND));

  Board flipped;
  Card facedown = flipped.Place(me, LOCATION_MZONE, kSpirit, {.position = POS_FACEDOWN_DEFENSE});
  Card kept = flipped.Place(me, LOCATION_GRAVE, kGishki);
  flipped.Reposition(facedown).Decline(facedown).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  Card another = flipped.Place(me, LOCATION_GRAVE, kSpirit);
  EXPECT_FALSE(another.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
}

// Sent to the Graveyard by an effect, it lets its controller order the top 3 cards of the Deck and
// then, if they like, put them on the bottom; by a discard cost, or with 2 cards in the
// Deck, it does not trigger.
TEST(Gishki, TheSorterArrangesTheTopThreeCards) {
  for (int bottom : {0, 1}) {
    Board board({.deck = 0});
    Card sorter = board.Place(me, LOCATION_HAND, kSorter);
    Group deck = board.Fill(me, LOCATION_DECK, 4);
    Card fourth = deck.Filter([](Card c) { return c.GetSequence() == 0; }).GetFirst();
    Card third = deck.Filter([](Card c) { return c.GetSequence() == 1; }).GetFirst();
    board
        .Do(me,
            [](const Call& call) {
              Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_HAND), REASON_EFFECT);
            })
        .First(third)
        .Option(bottom)
        .Resolve();
    EXPECT_TRUE(sorter.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Top(me), bottom == 0 ? third : fourth) << bottom;
  }
  Board two({.deck = 0});
  Card sorter = two.Place(me, LOCATION_HAND, kSorter);
  two.Fill(me, LOCATION_DECK, 2);
  two.Do(me,
         [](const Call& call) {
           Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_HAND), REASON_EFFECT);
         })
      .Resolve();
  EXPECT_TRUE(sorter.IsLocation(LOCATION_GRAVE));

  // With exactly three cards in the Deck it still triggers, and orders all three.
  Board three({.deck = 0});
  three.Place(me, LOCATION_HAND, kSorter);
  Card last = three.Fill(me, LOCATION_DECK, 3)
                  .Filter([](Card c) { return c.GetSequence() == 0; })
                  .GetFirst();
  three
      .Do(me,
          [](const Call& call) {
            Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_HAND), REASON_EFFECT);
          })
      .First(last)
      .Option(0)
      .Resolve();
  EXPECT_EQ(Top(me), last);

  Board cost;
  Card discarded = cost.Place(me, LOCATION_HAND, kSorter);
  Card top = Top(me);
  cost.Do(me,
          [](const Call& call) {
            Duel::SendtoGrave(Duel::GetFieldGroup(call.tp, LOCATION_HAND),
                              REASON_COST | REASON_DISCARD);
          })
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Top(me), top);
}

// The miller's opponent may discard a card in place of both mills; refused, or while the effect
// cannot be negated, each player sends a card of the declared kind from their Deck.
TEST(Gishki, TheMillerMillsTheDeclaredKindFromBothDecks) {
  Board board;
  Card miller = board.Place(me, LOCATION_MZONE, kMiller);
  Card my_spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, Plain{});
  Card their_spell = board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL});
  Card their_hand = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Activate(miller)
      .Option(1)
      .By(opponent)
      .No()
      .By(me)
      .Choose({my_spell})
      .By(opponent)
      .Choose({their_spell})
      .Resolve();
  EXPECT_TRUE(my_spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(their_spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(their_hand.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(miller));

  Board discard;
  Card again = discard.Place(me, LOCATION_MZONE, kMiller);
  Card monster = discard.Place(me, LOCATION_DECK, Plain{});
  Card hand = discard.Place(opponent, LOCATION_HAND, Plain{});
  discard.Activate(again).Option(0).By(opponent).Yes().Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));

  // With an empty hand the opponent is not asked.
  Board empty;
  Card third = empty.Place(me, LOCATION_MZONE, kMiller);
  Card my_trap = empty.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card their_trap = empty.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  empty.Activate(third).Option(2).Choose({my_trap}).By(opponent).Choose({their_trap}).Resolve();
  EXPECT_TRUE(my_trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(their_trap.IsLocation(LOCATION_GRAVE));
}

TEST(Gishki, TheMillerCannotBeAnsweredByADiscardOnceItCannotBeNegated) {
  Board board;
  Card miller = board.Place(me, LOCATION_MZONE, kMiller);
  board.Affect(miller, EFFECT_CANNOT_DISEFFECT, 1);
  Card mine = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card hand = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Activate(miller).Option(2).Choose({mine}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(hand.IsLocation(LOCATION_HAND));
}

// The Spell Tributes from the field only, the opponent's face-up monsters included, to match the
// Level exactly; the summoned monster's ATK is halved and its player skips the Battle Phase.
TEST(Gishki, TheSpellSummonsWithTributesFromTheField) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card miller = board.Place(me, LOCATION_HAND, kMiller);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(spell).Choose({miller}).Offering({mine, theirs}).Choose({mine, theirs}).Resolve();
  EXPECT_TRUE(miller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(miller.IsRitualSummoned());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(miller.GetAttack(), 1350);
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  EXPECT_EQ(miller.GetAttack(), 1350);

  Board late;
  Card second = late.Place(me, LOCATION_HAND, kSpell);
  late.Place(me, LOCATION_HAND, kMiller);
  late.Fill(me, LOCATION_MZONE, 2);
  late.ToMainPhase2().Resolve();
  EXPECT_FALSE(late.CanActivate(second));
}

// The seeker discards itself for a Gishki Ritual Spell, and alone on the field is the whole
// Tribute for a WATER Ritual Monster of any Level.
TEST(Gishki, TheSeekerSearchesAndIsAWholeTribute) {
  Board board;
  Card seeker = board.Place(me, LOCATION_HAND, kSeeker);
  Card spell = board.Place(me, LOCATION_DECK, kSpell);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_RITUAL});
  board.Activate(seeker).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  EXPECT_TRUE(seeker.IsLocation(LOCATION_GRAVE));

  Board whole;
  Card ritual = whole.Place(me, LOCATION_HAND, kSpell);
  Card miller = whole.Place(me, LOCATION_HAND, kMiller);
  Card tribute = whole.Place(me, LOCATION_MZONE, kSeeker);
  whole.Activate(ritual).Choose({miller}).Choose({tribute}).Resolve();
  EXPECT_TRUE(miller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
}

// Ritual Summoned, the shuffler sends up to 5 targets of either Graveyard into the Deck; summoned
// another way it does nothing.
TEST(Gishki, TheShufflerShufflesGraveyardCardsAway) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card shuffler = board.Place(me, LOCATION_HAND, kShuffler);
  Group tributes = board.Fill(me, LOCATION_MZONE, 2, {.level = 3});
  Card mine = board.Place(me, LOCATION_GRAVE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_GRAVE, Plain{});
  Card stays = board.Place(opponent, LOCATION_GRAVE, Plain{});
  board.Activate(spell)
      .Choose({shuffler})
      .Choose(tributes)
      .Forced(shuffler)
      .Choose({mine, theirs})
      .Meanwhile([mine] { Duel::Remove(mine, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(stays.IsLocation(LOCATION_GRAVE));

  Board other;
  Card revived = other.Place(me, LOCATION_GRAVE, kShuffler);
  Card kept = other.Place(me, LOCATION_GRAVE, Plain{});
  other.SummonByEffect(revived, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

// The guesser shuffles the random card away only when it is a monster of the declared Type and
// Attribute; otherwise the card stays in the hand.
TEST(Gishki, TheGuesserShufflesAwayAMatchingCard) {
  struct Case {
    Plain card;
    bool away;
  } cases[] = {
      {{.attribute = ATTRIBUTE_WATER, .race = RACE_AQUA}, true},
      {{.attribute = ATTRIBUTE_FIRE, .race = RACE_AQUA}, false},
      {{.attribute = ATTRIBUTE_WATER, .race = RACE_FISH}, false},
      {{.type = TYPE_SPELL}, false},
  };
  for (const Case& c : cases) {
    Board board;
    Card guesser = board.Place(me, LOCATION_MZONE, kGuesser);
    Card hand = board.Place(opponent, LOCATION_HAND, c.card);
    board.Activate(guesser).Announce(RACE_AQUA).Announce(ATTRIBUTE_WATER).Resolve();
    EXPECT_EQ(hand.IsLocation(LOCATION_DECK), c.away);
    EXPECT_TRUE(board.WasShown(hand, me));
    EXPECT_FALSE(board.CanActivate(guesser));
  }
  Board empty;
  EXPECT_FALSE(empty.CanActivate(empty.Place(me, LOCATION_MZONE, kGuesser)));

  // A hand emptied before it resolves leaves nothing to look at.
  Board emptied;
  Card guesser = emptied.Place(me, LOCATION_MZONE, kGuesser);
  Card hand = emptied.Place(opponent, LOCATION_HAND, Plain{});
  emptied.Activate(guesser)
      .Announce(RACE_WARRIOR)
      .Announce(ATTRIBUTE_EARTH)
      .Meanwhile([hand] { Duel::SendtoGrave(hand, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_GRAVE));
}

}  // namespace
