#include "board.h"

namespace {

constexpr Passcode kDenier = 14478717, kTokenCard = 15590355, kToken = 15590356,
                   kSearcher = 16312943, kField = 18890039, kRecycler = 19516687;

const Plain kLibromancer = {.setcodes = {SET_LIBROMANCER}};

Plain LibromancerRitual(int level = 6) {
  return {.type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_LIBROMANCER}, .level = level};
}

// Each summons itself by showing any Ritual Monster but itself, once per turn by name, and declares
// its own summon; with only a monster that is not a Ritual Monster it is not offered.
TEST(Libromancer, TheMonstersSummonThemselvesByShowingARitualMonster) {
  for (Passcode passcode : {kSearcher, kRecycler}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, passcode);
    Card second = board.Place(me, LOCATION_HAND, passcode);
    board.Place(me, LOCATION_HAND, kLibromancer);
    EXPECT_FALSE(board.CanActivate(monster, 0)) << passcode;
    Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 8});
    board.Activate(monster, 0)
        .Inspect([monster] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, monster, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(board.WasShown(ritual, opponent));
    EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 1);
    EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND));
    EXPECT_FALSE(board.CanActivate(second, 0));
  }
}

// Special Summoned, it adds a Libromancer monster of another name, once per turn, declared as 1
// card from the Deck for no player.
TEST(Libromancer, TheSearcherAddsAnotherLibromancerMonster) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kLibromancer);
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_LIBROMANCER}});
  board.Place(me, LOCATION_DECK, Plain{});
  board.SummonByEffect(searcher)
      .Trigger(searcher)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  board.Place(me, LOCATION_DECK, kLibromancer);
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Summoned in the middle of an effect that goes on, it still searches once the effect is over.
TEST(Libromancer, TheSearcherWaitsForTheSummoningEffectToEnd) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kLibromancer);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(searcher, after).Trigger(searcher).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

// A Spell or Trap taken back costs a hand card to the bottom of the Deck, which may be that card;
// a monster costs nothing.
TEST(Libromancer, TheRecyclerTakesBackALibromancerCard) {
  Board board;
  Card recycler = board.Place(me, LOCATION_MZONE, kRecycler);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_LIBROMANCER}});
  Card monster = board.Place(me, LOCATION_GRAVE, kLibromancer);
  board.Place(me, LOCATION_GRAVE, kRecycler);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(recycler, 1).Offering({spell, monster}).Choose({spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
  EXPECT_EQ(spell.GetSequence(), 0);
  EXPECT_FALSE(board.CanActivate(recycler, 1));

  Board other;
  Card again = other.Place(me, LOCATION_MZONE, kRecycler);
  Card taken = other.Place(me, LOCATION_GRAVE, kLibromancer);
  Card kept = other.Place(me, LOCATION_HAND, Plain{});
  other.Activate(again, 1).Resolve();
  EXPECT_TRUE(taken.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

// The Token takes the Level that the shown Libromancer Ritual Monster has as the effect resolves,
// and keeps its controller to Libromancer Special Summons while it stays.
TEST(Libromancer, TheTokenTakesTheShownLevelAndLocksSummons) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kTokenCard, {.position = POS_FACEUP});
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 5});
  board.Place(me, LOCATION_HAND, kLibromancer);
  Card ritual = board.Place(me, LOCATION_HAND, LibromancerRitual(7));
  board.Activate(card)
      .Offering({ritual})
      .Choose({ritual})
      .Meanwhile([&] { step::Give(ritual, ritual, EFFECT_UPDATE_LEVEL, 1); })
      .Resolve();
  EXPECT_TRUE(board.WasShown(ritual, opponent));
  Card token = Duel::GetMatchingGroup(Own(me, LOCATION_MZONE).Where([](Card c) {
                 return c.IsCode(kToken);
               })).GetFirst();
  ASSERT_TRUE(token);
  EXPECT_EQ(token.GetLevel(), 8);
  EXPECT_TRUE(token.IsRace(RACE_CYBERSE) && token.IsAttribute(ATTRIBUTE_FIRE));
  EXPECT_EQ(token.GetAttack(), 0);
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, plain));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kLibromancer)));
  board.Destroy(opponent, token).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, plain));
  EXPECT_FALSE(board.CanActivate(card)) << "once per turn by name";
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(card));
}

// The Token is asked for as a FIRE Cyberse of the shown Level with 0 ATK and DEF: a lock on all but
// such a monster leaves the Ritual Monster showable, and one on just such a monster does not.
TEST(Libromancer, TheTokenIsAskedForWithTheShownLevel) {
  auto is_token = [](Effect, Card c) {
    return c.IsRace(RACE_CYBERSE) && c.IsAttribute(ATTRIBUTE_FIRE) && c.IsLevel(7) &&
           c.IsAttack(0) && c.IsDefense(0);
  };
  for (bool others_locked : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kTokenCard, {.position = POS_FACEUP});
    board.Place(me, LOCATION_HAND, LibromancerRitual(7));
    Effect lock = board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
    if (others_locked) {
      lock.SetTarget([is_token](Effect e, Card c) { return !is_token(e, c); });
    } else {
      lock.SetTarget(is_token);
    }
    EXPECT_EQ(board.CanActivate(card), others_locked);
  }
}

// The Ritual Monster is shown and stays where it was in the hand: the hand is not shuffled.
TEST(Libromancer, TheTokenCardLeavesTheHandUnshuffled) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kTokenCard, {.position = POS_FACEUP});
  Group hand = board.Fill(me, LOCATION_HAND, 3);
  Card ritual = board.Place(me, LOCATION_HAND, LibromancerRitual());
  hand = hand + ritual;
  hand = hand + board.Fill(me, LOCATION_HAND, 3);
  board.Activate(card).Resolve();
  EXPECT_TRUE(board.WasShown(ritual, opponent));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  EXPECT_EQ(Duel::GetFieldGroup(me, LOCATION_HAND).cards(), hand.cards());
}

TEST(Libromancer, TheTokenCardDeclaresItsTokenOfNoPlayer) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_SZONE, kTokenCard, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_HAND, LibromancerRitual());
  board.Activate(card).Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, PLAYER_0); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

TEST(Libromancer, NoTokenWhenTheShownMonsterLeftTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kTokenCard, {.position = POS_FACEUP});
  Card ritual = board.Place(me, LOCATION_HAND, LibromancerRitual());
  board.Activate(card).Meanwhile([&] { Duel::SendtoGrave(ritual, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// With a face-up Libromancer it denies an opponent's monster as material for the turn; at an End
// Phase without a Libromancer Ritual Monster it leaves, and with one it stays.
TEST(Libromancer, TheDenierDeniesMaterialAndLeavesWithoutARitual) {
  Board board;
  Card denier = board.Place(me, LOCATION_SZONE, kDenier, {.position = POS_FACEUP});
  Card victim = board.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(denier));
  board.Place(me, LOCATION_MZONE, kLibromancer, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(denier));
  board.Place(me, LOCATION_MZONE, kLibromancer);
  board.Activate(denier).Choose({victim}).Resolve();
  EXPECT_FALSE(victim.IsCanBeLinkMaterial());
  EXPECT_FALSE(victim.IsCanBeFusionMaterial());
  EXPECT_TRUE(victim.IsCanBeRitualMaterial(Card(), opponent));
  board.Place(me, LOCATION_MZONE, LibromancerRitual(), {.position = POS_FACEDOWN_DEFENSE});
  board.EndTurn().Forced(denier).Resolve();
  EXPECT_TRUE(denier.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(victim.IsCanBeLinkMaterial());

  Board kept;
  Card stays = kept.Place(me, LOCATION_SZONE, kDenier, {.position = POS_FACEUP});
  kept.Place(me, LOCATION_MZONE, LibromancerRitual());
  kept.EndTurn().Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_SZONE));
}

// Taken back to the hand before its End Phase trigger resolves, it stays in the hand.
TEST(Libromancer, TheDenierThatLeftTheFieldStaysWhereItWent) {
  Board board;
  Card denier = board.Place(me, LOCATION_SZONE, kDenier, {.position = POS_FACEUP});
  board.EndTurn()
      .Forced(denier)
      .Meanwhile([&] { Duel::SendtoHand(denier, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(denier.IsLocation(LOCATION_HAND));
}

// The activation may add a Libromancer monster whose name no face-up card of mine bears; one
// such card per turn.
TEST(Libromancer, TheFieldSpellSearchesOnActivation) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card shared = board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_MZONE, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, kRecycler);
  board.Activate(field).Yes().Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(shared.IsLocation(LOCATION_DECK));
  Board other;
  Card declined = other.Place(me, LOCATION_HAND, kField);
  Card left = other.Place(me, LOCATION_DECK, kRecycler);
  other.Activate(declined).No().Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
  Card second = other.Place(me, LOCATION_HAND, kField);
  other.SendToGrave(me, declined).Resolve();
  EXPECT_FALSE(other.CanActivate(second));
}

// Destroyed before its activation resolves, it searches nothing.
TEST(Libromancer, TheFieldSpellThatLeftSearchesNothing) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  Card left = board.Place(me, LOCATION_DECK, kRecycler);
  board.Activate(field).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

TEST(Libromancer, TheFieldSpellOffersNoSearchWhenEveryNameIsFaceUp) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND, kField);
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_MZONE, kSearcher);
  board.Activate(field).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
}

// Any number of Libromancer Ritual Summons a turn, and none of another Ritual Monster.
TEST(Libromancer, TheFieldSpellRitualSummonsOnlyLibromancers) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 4});
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 5});
  EXPECT_FALSE(board.CanActivate(field, 1));
  Card ritual = board.Place(me, LOCATION_HAND, LibromancerRitual(4));
  board.Activate(field, 1).Choose({ritual}).Choose({tribute}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE) && ritual.IsSummonType(SUMMON_TYPE_RITUAL));
  board.Place(me, LOCATION_HAND, LibromancerRitual(4));
  board.Place(me, LOCATION_MZONE, {.level = 4});
  EXPECT_TRUE(board.CanActivate(field, 1)) << "no count limit";
}

// The card that the Recycler puts back from the hand is chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(Libromancer, TheRecyclersReturnFromTheHandIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card recycler = board.Place(opponent, LOCATION_MZONE, kRecycler);
  Card spell =
      board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_LIBROMANCER}});
  Card in_hand = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Activate(recycler, 1)
      .Choose({spell})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_HAND); })
      .Choose({in_hand})
      .Resolve();
}

}  // namespace
