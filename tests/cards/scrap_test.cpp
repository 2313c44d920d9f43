#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSearch = 1050684, kBreaker = 19139516, kRevival = 22539270, kGiver = 28062325,
                   kToken = 28062326, kField = 28388296;

const Plain kScrap = {.type = TYPE_EFFECT, .setcodes = {SET_SCRAP}};

// Attacked in face-up Defense Position it destroys itself at the end of the Battle Phase, once
// however often it was attacked; attacked in Attack Position or face-down, it stays.
TEST(Scrap, TheBreakerDestroysItselfAfterBeingAttackedInFaceUpDefense) {
  for (auto [position, destroyed] : {std::pair(POS_FACEUP_DEFENSE, true),
                                     {POS_FACEUP_ATTACK, false},
                                     {POS_FACEDOWN_DEFENSE, false}}) {
    Board board({.turn_player = opponent});
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker, {.position = position});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1200, .defense = 0});
    board.Attack(attacker, breaker).Resolve();
    board.ToMainPhase2().Resolve();
    EXPECT_EQ(breaker.IsLocation(LOCATION_GRAVE), destroyed) << position;
  }
  // Unharmed by its own destruction, it tries it once.
  Board board({.turn_player = opponent});
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker, {.position = POS_FACEUP_DEFENSE});
  board.Affect(breaker, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 1200, .defense = 0}), breaker)
      .Resolve();
  board.ToMainPhase2().Forced(breaker).NoLongerOffering(breaker).Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
}

// Its own destruction is a Scrap card's effect: it takes back another Scrap monster, never a copy.
TEST(Scrap, TheBreakerDestroyedByAScrapEffectTakesBackAnotherScrapMonster) {
  Board board({.turn_player = opponent});
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker, {.position = POS_FACEUP_DEFENSE});
  Card copy = board.Place(me, LOCATION_GRAVE, kBreaker);
  Card other = board.Place(me, LOCATION_GRAVE, kScrap);
  board.Place(me, LOCATION_GRAVE, Plain{});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1200, .defense = 0});
  board.Attack(attacker, breaker).Resolve();
  board.ToMainPhase2().Trigger(breaker, 1).Offering({other}).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND) && board.WasShown(other, opponent));
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
}

TEST(Scrap, TheBreakerAnswersNoOtherDestruction) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  board.Place(me, LOCATION_GRAVE, kScrap);
  board.Destroy(opponent, breaker).NeverOffering(breaker).Resolve();
  Board battle({.turn_player = opponent});
  Card destroyed = battle.Place(me, LOCATION_MZONE, kBreaker);
  battle.Place(me, LOCATION_GRAVE, kScrap);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  battle.Attack(attacker, destroyed).NeverOffering(destroyed).Resolve();
}

// The revival gives up the Battle Phase, negates the monster, and the two go down together.
TEST(Scrap, TheRevivalTiesItsMonsterToItself) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card monster = board.Place(me, LOCATION_GRAVE, kBreaker);
  board.Activate(revival).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && monster.IsControler(me) &&
              monster.IsDisabled());
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.Destroy(opponent, revival).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));

  Board other;
  Card second = other.Place(me, LOCATION_SZONE, kRevival);
  Card revived = other.Place(me, LOCATION_GRAVE, kScrap);
  other.Activate(second).Resolve();
  other.SendToHand(opponent, revived).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(Scrap, TheRevivalOnlyInMainPhaseOneAndOnlyAScrapCard) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  board.Place(me, LOCATION_GRAVE, kScrap);
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(revival));
  Board other;
  Card second = other.Place(me, LOCATION_SZONE, kRevival);
  other.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_EFFECT});
  EXPECT_FALSE(other.CanActivate(second));
  Board full;
  Card third = full.Place(me, LOCATION_SZONE, kRevival);
  full.Place(me, LOCATION_GRAVE, kScrap);
  full.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(third));
}

// The monster gone before the revival resolves: nothing is summoned, and the card stays bare.
TEST(Scrap, TheRevivalSummonsNothingWithoutItsTarget) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card monster = board.Place(me, LOCATION_GRAVE, kScrap);
  board.Activate(revival)
      .Meanwhile([&] { Duel::Remove(monster, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(revival.IsOnField() && !revival.GetFirstCardTarget());
}

TEST(Scrap, TheFieldStrengthensScrapMonstersOnBothSides) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card mine = board.Place(me, LOCATION_MZONE, kScrap);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kScrap);
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_EQ(mine.GetAttack(), 1200);
  EXPECT_EQ(theirs.GetDefense(), 1200);
  EXPECT_EQ(plain.GetAttack(), 1000);
}

// A face-up Scrap monster of either player destroyed by an effect calls a Scrap card from the Deck,
// once per turn; destroyed by battle, or face-down, it calls none.
TEST(Scrap, TheFieldSummonsFromTheDeckWhenAScrapMonsterIsDestroyedByAnEffect) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kScrap);
  Card mine = board.Place(me, LOCATION_MZONE, kScrap);
  Card called = board.Place(me, LOCATION_DECK, kScrap);
  board.Place(me, LOCATION_DECK, kScrap);
  board.Destroy(opponent, theirs).Trigger(field).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsControler(me));
  board.Destroy(opponent, mine).NeverOffering(field).Resolve();
  // Gone before its link resolves, it summons nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_FZONE, kField);
  Card scrap = gone.Place(me, LOCATION_MZONE, kScrap);
  Card deck = gone.Place(me, LOCATION_DECK, kScrap);
  gone.Destroy(opponent, scrap)
      .Trigger(left)
      .Meanwhile([&] { Duel::Destroy(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(deck.IsLocation(LOCATION_DECK));

  for (bool facedown : {true, false}) {
    Board other({.turn_player = opponent});
    Card second = other.Place(me, LOCATION_FZONE, kField);
    Card scrap = other.Place(me, LOCATION_MZONE, kScrap,
                             {.position = facedown ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    other.Place(me, LOCATION_DECK, kScrap);
    if (facedown) {
      other.Destroy(opponent, scrap).NeverOffering(second).Resolve();
    } else {
      Card attacker = other.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      other.Attack(attacker, scrap).NeverOffering(second).Resolve();
    }
  }
}

TEST(Scrap, TheSearchFindsOnlyAScrapTuner) {
  Board board;
  Card search = board.Place(me, LOCATION_HAND, kSearch);
  Card tuner = board.Place(me, LOCATION_DECK, kBreaker);
  board.Place(me, LOCATION_DECK, kScrap);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER});
  board.Activate(search).Offering({tuner}).Choose({tuner}).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND) && board.WasShown(tuner, opponent));
}

// The two Tokens are mine, on the opponent's field in Defense Position, as printed.
TEST(Scrap, TheGiverTributesAPlantForTwoTokensOnTheOpposingField) {
  Board board;
  Card giver = board.Place(me, LOCATION_HAND, kGiver);
  Card plant =
      board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Fill(opponent, LOCATION_MZONE, 3);  // 2 free zones are enough
  // Every monster but one with the Token's own properties is locked out.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsType(TYPE_TOKEN) && c.IsLevel(1) && c.IsRace(RACE_PLANT) &&
             c.IsAttribute(ATTRIBUTE_EARTH) && c.GetAttack() == 800 && c.GetDefense() == 500);
  });
  board.Activate(giver).Choose({plant}).Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_GRAVE));
  Group tokens = Duel::GetMatchingGroup(
      Own(opponent, LOCATION_MZONE).Where([](Card c) { return c.IsType(TYPE_TOKEN); }));
  ASSERT_EQ(tokens.size(), 2);
  for (Card token : tokens) {
    EXPECT_TRUE(token.IsCode(kToken) && token.IsOwner(me) && token.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_EQ(token.GetAttack(), 800);
  }
  // I summon them: a lock on me stops it, though the opposing field has room.
  Board locked;
  locked.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  Card refused = locked.Place(me, LOCATION_HAND, kGiver);
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(locked.CanActivate(refused));
}

// With fewer than 2 free zones on the opposing field, only a face-up Plant of theirs in a Main
// Monster Zone can pay, where an effect lets it be Tributed; mine never can. The Tribute frees a
// zone, which opens the activation, but 1 zone is too few for the Tokens.
TEST(Scrap, TheGiverNeedsRoomOnTheOpposingField) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  board.Fill(opponent, LOCATION_MZONE, 4);
  Card giver = board.Place(me, LOCATION_HAND, kGiver);
  EXPECT_FALSE(board.CanActivate(giver));
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_PLANT});
  board.Affect(theirs, EFFECT_EXTRA_RELEASE_NONSUM);
  board.Activate(giver).Offering({theirs}).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && mine.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 4);
}

}  // namespace

// Banished and returned while its link waits, the Field Spell is a new card: the link summons
// nothing.
TEST(Scrap, TheFieldBanishedAndReturnedWhileItsLinkWaitsSummonsNothing) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card scrap = board.Place(me, LOCATION_MZONE, kScrap);
  Card deck = board.Place(me, LOCATION_DECK, kScrap);
  board.Destroy(opponent, scrap)
      .Trigger(field)
      .Meanwhile([&] { BanishAndReturn(field); })
      .Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  EXPECT_TRUE(deck.IsLocation(LOCATION_DECK));
}
