#include "board.h"

namespace {

constexpr Passcode kFetcher = 10024317, kLateFetcher = 18716735, kLink = 24094258,
                   kFusion = 28016193;

const Plain kMetalfoesTrap = {.type = TYPE_TRAP, .setcodes = {SET_METALFOES}};
const Plain kMetalfoes = {.setcodes = {SET_METALFOES}};
const Plain kMetalfoesPendulum = {
    .type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_METALFOES}, .scale = 4};
const Plain kPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 4};

// Both Pendulum monsters destroy another face-up card of yours and then Set a Metalfoes
// Spell/Trap, once per turn for each copy.
TEST(Metalfoes, ThePendulumEffectDestroysToSetOncePerTurn) {
  for (Passcode code : {kFetcher, kLateFetcher}) {
    Board board;
    Card scale = board.Place(me, LOCATION_PZONE, code);
    Card mine = board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE, Plain{});
    Card trap = board.Place(me, LOCATION_DECK, kMetalfoesTrap);
    board.Place(me, LOCATION_DECK, kMetalfoesTrap);
    board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP});
    board.Activate(scale, 0).Offering({mine}).Choose({mine}).Choose({trap}).Resolve();
    EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE)) << code;
    EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown()) << code;
    board.Place(me, LOCATION_MZONE, Plain{});
    EXPECT_FALSE(board.CanActivate(scale, 0)) << code;
  }
  // Without a Metalfoes Spell/Trap in the Deck it is not offered.
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kFetcher);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(scale, 0));
}

// With every Spell & Trap Zone taken, only a card in one of them may be destroyed, as that frees
// the zone for the Set.
TEST(Metalfoes, WithNoFreeZoneOnlyASpellTrapMayBeDestroyed) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kFetcher);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Group row = board.Fill(me, LOCATION_SZONE, 4, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS},
                         {.position = POS_FACEUP});
  Card trap = board.Place(me, LOCATION_DECK, kMetalfoesTrap);
  board.Activate(scale, 0)
      .Offering({row[0], row[1], row[2], row[3]})
      .Choose({row[2]})
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

TEST(Metalfoes, TheSetNeedsTheTargetDestroyed) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kFetcher);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  Card trap = board.Place(me, LOCATION_DECK, kMetalfoesTrap);
  board.Activate(scale, 0)
      .Choose({mine})
      .Meanwhile([&] { Duel::SendtoHand(mine, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
}

// Destroyed on the field, even by its own player's card, it adds a face-up Metalfoes Pendulum
// monster of another name from the Extra Deck; cards of that name cannot then be activated.
TEST(Metalfoes, TheFetcherTakesAMetalfoesFromTheExtraDeckAndLocksItsName) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_MZONE, kFetcher);
  board.Place(me, LOCATION_MZONE, Plain{});  // a Tribute for the fetched monster
  Card fetched = board.Place(me, LOCATION_EXTRA, kFetcher, {.position = POS_FACEUP});
  Card other = board.Place(me, LOCATION_EXTRA, kLateFetcher, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, kPendulum, {.position = POS_FACEUP});
  board.Destroy(me, fetcher).Trigger(fetcher).Offering({other}).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(other, opponent));
  EXPECT_TRUE(fetched.IsLocation(LOCATION_EXTRA));
  EXPECT_FALSE(board.CanActivate(other));  // as a Pendulum Scale
  EXPECT_TRUE(board.CanSummon(other));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(other));

  // Sent to the Graveyard without being destroyed, or destroyed in the hand, it fetches nothing.
  Board sent;
  Card card = sent.Place(me, LOCATION_MZONE, kFetcher);
  Card hand = sent.Place(me, LOCATION_HAND, kFetcher);
  sent.Place(me, LOCATION_EXTRA, kLateFetcher, {.position = POS_FACEUP});
  sent.SendToGrave(me, card).NeverOffering(card).Resolve();
  sent.Destroy(opponent, hand).NeverOffering(hand).Resolve();

  // Once per turn by its name: of two copies destroyed together, one fetches.
  Board pair;
  Card first = pair.Place(me, LOCATION_MZONE, kFetcher);
  Card second = pair.Place(me, LOCATION_MZONE, kFetcher);
  pair.Place(me, LOCATION_EXTRA, kLateFetcher, {.position = POS_FACEUP});
  pair.Place(me, LOCATION_EXTRA, kLateFetcher, {.position = POS_FACEUP});
  pair.Destroy(opponent, Group({first, second})).Trigger(first).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// The late fetcher adds a Metalfoes monster from the Deck in the End Phase of the turn it was
// destroyed, once however many copies fall.
TEST(Metalfoes, TheLateFetcherSearchesInTheEndPhase) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_MZONE, kLateFetcher);
  Card second = board.Place(me, LOCATION_MZONE, kLateFetcher);
  Card monster = board.Place(me, LOCATION_DECK, kMetalfoes);
  Card another = board.Place(me, LOCATION_DECK, kMetalfoes);
  board.Destroy(opponent, Group({first, second})).Trigger(first).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
  board.EndTurn().By(me).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
  EXPECT_FALSE(board.WasShown(another, opponent));  // a second search would show it
}

TEST(Metalfoes, TheLinkPlacesAPendulumInTheExtraDeckOnItsLinkSummon) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card a = board.Place(me, LOCATION_MZONE, kPendulum);
  Card b = board.Place(me, LOCATION_MZONE, kPendulum);
  board.Place(me, LOCATION_MZONE, Plain{});
  Card placed = board.Place(me, LOCATION_DECK, kPendulum);
  board.Place(me, LOCATION_DECK, Plain{});
  board.SpecialSummon(link)
      .Choose({a, b})
      .Trigger(link)
      .Offering({placed})
      .Choose({placed})
      .Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_EXTRA) && placed.IsFaceup());
  // Summoned otherwise, it does not.
  Card again = board.Place(me, LOCATION_GRAVE, kLink);
  board.Place(me, LOCATION_DECK, kPendulum);
  board.SummonByEffect(again, {.ignore_conditions = true, .ignore_revive_limit = true})
      .NeverOffering(again)
      .Resolve();
}

TEST(Metalfoes, TheLinkTradesAFaceupCardForAPendulumInTheExtraDeck) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card mine = board.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card faceup = board.Place(me, LOCATION_EXTRA, kPendulum, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, kPendulum);
  board.Activate(link)
      .Offering({mine})
      .Choose({mine})
      .Offering({faceup})
      .Choose({faceup})
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(faceup.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(faceup, opponent));
  Board none;
  Card alone = none.Place(me, LOCATION_MZONE, kLink);
  none.Place(me, LOCATION_MZONE, Plain{});
  none.Place(me, LOCATION_EXTRA, kPendulum);
  EXPECT_FALSE(none.CanActivate(alone));
}

// A card leaving your Pendulum Zone draws one card, once per turn by name; the opponent's do not.
TEST(Metalfoes, TheLinkDrawsWhenYourPendulumZoneEmpties) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLink);
  Card second = board.Place(me, LOCATION_MZONE, kLink);
  Card left = board.Place(me, LOCATION_PZONE, kPendulum);
  Card right = board.Place(me, LOCATION_PZONE, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_PZONE, kPendulum);
  board.Destroy(opponent, theirs).NeverOffering(second).Resolve();
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Destroy(opponent, left).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  board.Destroy(opponent, right).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
}

TEST(Metalfoes, TheFusionDoublesPiercingDamageOfMetalfoesMonsters) {
  Board board;
  board.Place(me, LOCATION_MZONE, kFusion);
  Card attacker =
      board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_METALFOES}, .attack = 2000});
  Card plain = board.Place(me, LOCATION_MZONE, Plain{.attack = 2000});
  Card wall = board.Place(opponent, LOCATION_MZONE, Plain{.defense = 1500},
                          {.position = POS_FACEUP_DEFENSE});
  Card other = board.Place(opponent, LOCATION_MZONE, Plain{.defense = 1500},
                           {.position = POS_FACEUP_DEFENSE});
  board.Attack(attacker, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.Attack(plain, other).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// From the field to the Graveyard for any reason it destroys a card; from the Extra Deck it does
// not.
TEST(Metalfoes, TheFusionDestroysACardWhenItLeavesTheFieldForTheGraveyard) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card target = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  // It waits for the end of the effect that sent it.
  Card after = board.Place(me, LOCATION_HAND);
  board.SendToGraveAmidEffect(me, fusion, after).Trigger(fusion).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  Card extra = board.Place(me, LOCATION_EXTRA, kFusion);
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.SendToGrave(me, extra).NeverOffering(extra).Resolve();
}

// What the two fetchers and the Link add at resolution is declared for no player: here they are
// the opponent's.
TEST(Metalfoes, TheAdditionsAreDeclaredForNoPlayer) {
  {
    Board board;
    Card fetcher = board.Place(opponent, LOCATION_MZONE, kFetcher);
    board.Place(opponent, LOCATION_EXTRA, kLateFetcher, {.position = POS_FACEUP});
    board.Destroy(opponent, fetcher)
        .Trigger(fetcher)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
  {
    Board board;
    Card fetcher = board.Place(opponent, LOCATION_MZONE, kLateFetcher);
    board.Place(opponent, LOCATION_DECK, kMetalfoes);
    board.Destroy(me, fetcher)
        .By(opponent)
        .Trigger(fetcher)
        .Inspect([] { ExpectPossiblyDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_MZONE, kLink);
    board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS},
                {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_EXTRA, kPendulum, {.position = POS_FACEUP});
    board.Activate(link)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
}

}  // namespace
