#include "board.h"

namespace {

constexpr Passcode kAvenger = 10875327, kTaker = 15187079, kSeeker = 19322865, kNegater = 29934351;
constexpr Passcode kField = 71089030, kNamedTrap = 7473735;
const Plain kFieldSpell = {.type = TYPE_SPELL | TYPE_FIELD};
const Plain kImmortal = {.setcodes = {SET_EARTHBOUND_IMMORTAL}, .level = 10};

Card PlaceField(Board& board, Player player = me) {
  return board.Place(player, LOCATION_FZONE, kFieldSpell, {.position = POS_FACEUP});
}

TEST(Earthbound, AnImmortalFallsWithTheLastFaceUpFieldSpell) {
  for (Player side : {me, opponent}) {
    Board board;
    Card field = PlaceField(board, side);
    Card immortal = board.Place(me, LOCATION_MZONE, kAvenger);
    board.Settle().Resolve();
    EXPECT_TRUE(immortal.IsLocation(LOCATION_MZONE));
    board.SendToGrave(me, field).Resolve();
    EXPECT_FALSE(immortal.IsLocation(LOCATION_MZONE));
  }
}

TEST(Earthbound, OnlyOneImmortalStandsOnTheWholeField) {
  Board board;
  PlaceField(board);
  board.Place(opponent, LOCATION_MZONE, kImmortal);
  Card taker = board.Place(me, LOCATION_HAND, kTaker);
  board.Fill(me, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanSummon(taker));
}

TEST(Earthbound, AnImmortalCannotBeAttackedAndAttacksDirectly) {
  Board board({.turn_player = opponent});
  PlaceField(board);
  Card immortal = board.Place(me, LOCATION_MZONE, kTaker);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(attacker.GetAttackableTarget().monsters.IsContains(immortal));
  Board mine;
  PlaceField(mine);
  Card direct = mine.Place(me, LOCATION_MZONE, kAvenger);
  mine.Place(opponent, LOCATION_MZONE);
  mine.Attack(direct).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2800);
}

TEST(Earthbound, TheAvengerLeavingFaceUpDestroysTheOpponentsFaceUpMonsters) {
  Board board;
  PlaceField(board);
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Group faceup = board.Fill(opponent, LOCATION_MZONE, 2);
  Card facedown = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, avenger).Resolve();
  EXPECT_TRUE(faceup[0].IsLocation(LOCATION_GRAVE) && faceup[1].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600);
}

TEST(Earthbound, TheAvengerReturnedToTheHandStillAvenges) {
  Board board;
  PlaceField(board);
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Do(opponent, [&](const Call&) { Duel::SendtoHand(avenger, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800);
}

// Even in a duel where a card sent to the Deck may answer its own leaving.
TEST(Earthbound, TheAvengerToTheDeckOrFaceDownAvengesNothing) {
  for (bool to_deck : {true, false}) {
    Board board({.mode = DUEL_MODE_MR5 | DUEL_RETURN_TO_DECK_TRIGGERS});
    PlaceField(board);
    Card avenger = board.Place(me, LOCATION_MZONE, kAvenger,
                               {.position = to_deck ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board
        .Do(opponent,
            [&](const Call&) {
              if (to_deck) {
                Duel::SendtoDeck(avenger, SEQ_DECKSHUFFLE, REASON_EFFECT);
              } else {
                Duel::Destroy(avenger, REASON_EFFECT);
              }
            })
        .Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  }
}

TEST(Earthbound, TheTakerTributesAnotherMonsterToTakeOneUntilTheEndPhase) {
  Board board;
  PlaceField(board);
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  Card tribute = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(taker).Choose({tribute}).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE) && taker.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsControler(me));
  board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(taker));
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
}

TEST(Earthbound, TheTakerLeavesATargetTurnedFaceDown) {
  Board board;
  PlaceField(board);
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  Card tribute = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(taker)
      .Choose({tribute})
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
}

TEST(Earthbound, TheTakerNeedsATributeOtherThanItself) {
  Board board;
  PlaceField(board);
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(taker));
}

TEST(Earthbound, TheSeekerSearchesANamedCardWhenSummonedOnce) {
  Board board;
  Card seeker = board.Place(me, LOCATION_HAND, kSeeker);
  Card field = board.Place(me, LOCATION_GRAVE, kField);
  Card trap = board.Place(me, LOCATION_DECK, kNamedTrap);
  board.Summon(seeker).Trigger(seeker).Choose({field}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND) && board.WasShown(field, opponent));
  board.SendToHand(me, seeker).Resolve();
  board.SummonByEffect(seeker).NeverOffering(seeker).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
}

TEST(Earthbound, TheSeekerReturnsAnExtraDeckMonsterAndTheOpponentMayReplaceIt) {
  for (bool yes : {true, false}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_GRAVE, kSeeker);
    board.Place(me, LOCATION_MZONE, {.setcodes = {SET_EARTHBOUND}, .level = 6});
    Card fusion =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION},
                    {.summoned = SUMMON_TYPE_FUSION});
    Card copy =
        board.Place(opponent, LOCATION_EXTRA,
                    {.code = fusion.GetCode(), .type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION});
    if (yes) {
      board.Activate(seeker).By(opponent).Yes().Choose({copy}).Resolve();
    } else {
      board.Activate(seeker).By(opponent).No().Resolve();
    }
    EXPECT_TRUE(seeker.IsLocation(LOCATION_REMOVED));
    EXPECT_FALSE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(copy.IsLocation(LOCATION_MZONE), yes);
  }
}

TEST(Earthbound, TheSeekerLeavesATargetTurnedFaceDown) {
  Board board;
  Card seeker = board.Place(me, LOCATION_GRAVE, kSeeker);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_EARTHBOUND}, .level = 6});
  Card fusion =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION},
                  {.summoned = SUMMON_TYPE_FUSION});
  board.Activate(seeker)
      .Meanwhile([&] { Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

TEST(Earthbound, TheSeekerNeedsALevel6EarthboundAndAMonsterFromTheExtraDeck) {
  constexpr CardType kFusion = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION;
  for (auto [level, type, offered] : {std::tuple(6, kFusion, true),
                                      {5, kFusion, false},
                                      {6, TYPE_MONSTER | TYPE_EFFECT, false},
                                      {6, TYPE_MONSTER | TYPE_FUSION, false}}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_GRAVE, kSeeker);
    board.Place(me, LOCATION_MZONE, {.setcodes = {SET_EARTHBOUND}, .level = level});
    SummonType summoned = (type & TYPE_FUSION) ? SUMMON_TYPE_FUSION : SUMMON_TYPE_SPECIAL;
    board.Place(opponent, LOCATION_MZONE, {.type = type}, {.summoned = summoned});
    EXPECT_EQ(board.CanActivate(seeker), offered);
  }
}

TEST(Earthbound, TheNegaterAnswersOnlyTheOpponentsSpellAndTrapActivations) {
  Board board;
  PlaceField(board);
  board.Place(me, LOCATION_MZONE, kImmortal);
  Card negater = board.Place(me, LOCATION_SZONE, kNegater);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  board.Activate(spell).Respond(negater).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_SZONE, kNegater);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(monster).NeverOffering(second).Resolve();
  Card mine = board.PlaceQuick(me, TYPE_SPELL, action::Recover(100));
  board.Activate(mine).NeverOffering(second).Resolve();
}

TEST(Earthbound, TheNegaterNeedsAFaceUpImmortal) {
  Board board;
  PlaceField(board);
  board.Place(me, LOCATION_MZONE, kImmortal, {.position = POS_FACEDOWN_DEFENSE});
  Card negater = board.Place(me, LOCATION_SZONE, kNegater);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  board.Activate(spell).NeverOffering(negater).Resolve();
}

}  // namespace
