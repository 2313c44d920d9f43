#include "board.h"

namespace {

constexpr Passcode kStance = 11167052, kLord = 13959634, kNegator = 18214905, kSeeker = 19036557,
                   kGrant = 61557074;
const Plain kSaber = {.type = TYPE_EFFECT, .setcodes = {SET_ELEMENTSABER}};
const Plain kLordPlain = {.type = TYPE_EFFECT, .setcodes = {SET_ELEMENTAL_LORD}};

TEST(Elementsaber, TheNegatorAnswersAnyCardActivationButNotAMonsterEffectOncePerTurn) {
  for (Player caster : {opponent, me}) {
    Board board;
    Card negator = board.Place(me, LOCATION_MZONE, kNegator);
    Card cost = board.Place(me, LOCATION_HAND, kSaber);
    Card spell = board.PlaceQuick(caster, TYPE_SPELL);
    board.Do(caster, [](const Call&) {}).Respond(spell).Respond(negator).Resolve();
    EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE)) << caster.Index();
    Card second = board.PlaceQuick(opponent, TYPE_SPELL);
    board.Place(me, LOCATION_HAND, kSaber);
    board.Do(opponent, [](const Call&) {}).Respond(second).NeverOffering(negator).Resolve();
  }
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Place(me, LOCATION_HAND, kSaber);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Do(opponent, [](const Call&) {}).Respond(monster).NeverOffering(negator).Resolve();
  EXPECT_TRUE(negator.IsHasEffect(3682106));
}

TEST(Elementsaber, TheCostComesFromTheDeckOnlyWhileACardGrantsItAndFlagsTheOneUsed) {
  for (int granters : {0, 1, 2}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
    Card cost = board.Place(me, LOCATION_DECK, kSaber);
    board.Place(me, LOCATION_DECK, kLordPlain);
    std::vector<Card> sources;
    for (int i = 0; i < granters; ++i) sources.push_back(board.Affect(me, kGrant).GetHandler());
    EXPECT_EQ(board.CanActivate(seeker), granters > 0) << granters;
    if (granters == 0) continue;
    auto play = board.Activate(seeker).Choose({cost});
    if (granters == 2) (void)play.Choose({sources[1]});
    play.Resolve();
    EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(sources.back().HasFlagEffect(kGrant), true);
    EXPECT_EQ(sources.front().HasFlagEffect(kGrant), granters == 1);
  }
  // A cost from the hand flags nothing.
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
  Card cost = board.Place(me, LOCATION_HAND, kSaber);
  board.Place(me, LOCATION_DECK, kSaber);
  Card source = board.Affect(me, kGrant).GetHandler();
  board.Activate(seeker).Choose({cost}).Resolve();
  EXPECT_FALSE(source.HasFlagEffect(kGrant));
}

TEST(Elementsaber, TheSeekerFindsAnotherNamedSaberOrLordAndItsCostLeavesOneToFind) {
  struct Case {
    Passcode found;
    bool offered;
  };
  for (auto [found, offered] : {Case{kNegator, true}, {kLord, true}, {kSeeker, false}}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
    board.Place(me, LOCATION_HAND, kSaber);
    board.Place(me, LOCATION_DECK, found);
    EXPECT_EQ(board.CanActivate(seeker), offered) << found;
  }
  // The only searchable card cannot also pay the cost from the Deck.
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kSeeker);
  board.Place(me, LOCATION_DECK, kNegator);
  board.Affect(me, kGrant);
  EXPECT_FALSE(board.CanActivate(seeker));
  Card other = board.Place(me, LOCATION_DECK, kSaber);
  Card hand = board.Place(me, LOCATION_HAND, kSaber);
  Card negator = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_DECK).Where([](Card c) { return c.IsCode(kNegator); }));
  board.Activate(seeker).Choose({hand}).Choose({negator}).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_HAND) && board.WasShown(negator, opponent));
  EXPECT_TRUE(other.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(seeker));
}

TEST(Elementsaber, AGraveyardSaberTurnsWaterForTheTurnAndCountsForTheLord) {
  for (int water : {4, 5, 6}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_GRAVE, kSeeker);
    board.Fill(me, LOCATION_GRAVE, water - 1, {.attribute = ATTRIBUTE_WATER});
    Card lord = board.Place(me, LOCATION_HAND, kLord);
    EXPECT_EQ(board.CanSpecialSummon(lord), water - 1 == 5) << water;
    board.Activate(seeker).Announce(ATTRIBUTE_WATER).Resolve();
    EXPECT_TRUE(seeker.IsAttribute(ATTRIBUTE_WATER));
    EXPECT_FALSE(board.CanActivate(seeker));  // once per turn
    EXPECT_EQ(board.CanSpecialSummon(lord), water == 5) << water;
    board.EndTurn().Resolve();
    EXPECT_TRUE(seeker.IsAttribute(ATTRIBUTE_FIRE));
  }
}

TEST(Elementsaber, AnAttributeChangeWaitsForACardStillInTheGraveyard) {
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  board.Activate(negator)
      .Announce(ATTRIBUTE_DARK)
      .Meanwhile([&] { Duel::Remove(negator, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(negator.IsAttribute(ATTRIBUTE_WIND));
}

TEST(Elementsaber, TheLordDiscardsTwoAtRandomAndItsLeavingSkipsTheNextBattlePhase) {
  Board board;
  board.Fill(me, LOCATION_GRAVE, 5, {.attribute = ATTRIBUTE_WATER});
  Card lord = board.Place(me, LOCATION_HAND, kLord);
  board.Fill(opponent, LOCATION_HAND, 3);
  board.SpecialSummon(lord)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_HANDES, 2, opponent, LOCATION_HAND); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  EXPECT_TRUE(board.CanEnterBattlePhase());
  board.ToMainPhase2().Resolve();
  board.Destroy(opponent, lord).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanEnterBattlePhase());  // the opponent's turn
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanEnterBattlePhase());
}

TEST(Elementsaber, OnlyTheFirstLordSummonedInATurnDiscards) {
  Board board;
  board.Fill(me, LOCATION_GRAVE, 5, {.attribute = ATTRIBUTE_WATER});
  Card first = board.Place(me, LOCATION_HAND, kLord),
       second = board.Place(me, LOCATION_HAND, kLord);
  board.Fill(opponent, LOCATION_HAND, 4);
  board.SpecialSummon(first).Resolve();
  board.SpecialSummon(second).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
}

TEST(Elementsaber, TheLordLeavingFacedownOrInTheOpponentsTurnSkipsItsControllersNextOne) {
  for (bool facedown : {false, true}) {
    Board board({.turn_player = opponent});
    Card lord = board.Place(me, LOCATION_MZONE, kLord,
                            {.position = facedown ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK,
                             .summoned = SUMMON_TYPE_SPECIAL});
    board.Destroy(opponent, lord).Resolve();
    EXPECT_TRUE(board.CanEnterBattlePhase());
    board.EndTurn().Resolve();
    EXPECT_EQ(board.CanEnterBattlePhase(), facedown);
  }
}

TEST(Elementsaber, TheStanceSummonsBySavedPrintedAttributes) {
  Board board;
  Card stance = board.Place(me, LOCATION_SZONE, kStance, {.position = POS_FACEUP});
  Card tribute = board.Place(me, LOCATION_MZONE, kNegator);  // WIND
  board.Affect(tribute, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_FIRE);
  Card wind = board.Place(
      me, LOCATION_DECK,
      {.type = TYPE_EFFECT, .setcodes = {SET_ELEMENTSABER}, .attribute = ATTRIBUTE_WIND});
  EXPECT_FALSE(board.CanActivate(stance, 0));
  Card fire = board.Place(me, LOCATION_DECK, kSeeker);
  Card earth = board.Place(me, LOCATION_DECK, kSaber);
  board.Activate(stance, 0).Choose({fire}).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE) && wind.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(earth.IsLocation(LOCATION_DECK));
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_DECK, kSeeker);
  EXPECT_FALSE(board.CanActivate(stance, 0));  // once per turn
}

TEST(Elementsaber, TheStanceSummonsNothingWhenTheFreedZoneIsTakenMeanwhile) {
  Board board;
  Card stance = board.Place(me, LOCATION_SZONE, kStance, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_MZONE, 4);
  Card tribute = board.Place(me, LOCATION_MZONE, kNegator);
  Card filler = board.Place(me, LOCATION_HAND);
  Card fire = board.Place(me, LOCATION_DECK, kSeeker);
  board.Activate(stance, 0)
      .Choose({tribute})
      .Meanwhile([filler] { Duel::SpecialSummon(filler, me); })
      .Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE) && fire.IsLocation(LOCATION_DECK));
}

TEST(Elementsaber, TheStanceSwapsTheHandAsItIsAtResolution) {
  Board board;
  Card stance = board.Place(me, LOCATION_SZONE, kStance, {.position = POS_FACEUP});
  Card one = board.Place(me, LOCATION_HAND);
  Group lords = board.Fill(me, LOCATION_GRAVE, 2, kLordPlain);
  board.Place(me, LOCATION_GRAVE, kSaber);
  EXPECT_TRUE(board.CanActivate(stance, 1));
  Card two = board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(stance, 1));  // three cards, two Lords
  board.SendToGrave(me, two).Resolve();
  board.Activate(stance, 1)
      .Meanwhile([one] { Duel::SendtoDeck(one, SEQ_DECKTOP, REASON_EFFECT); })
      .Choose({lords.GetFirst()})
      .Resolve();
  EXPECT_TRUE(stance.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_TRUE(lords.GetFirst().IsLocation(LOCATION_HAND));
}

TEST(Elementsaber, TheStanceShieldsTheGrantingCardFromTheOpponentAndFromEffects) {
  Board board;
  board.Place(me, LOCATION_SZONE, kStance, {.position = POS_FACEUP});
  Card granter = board.Place(me, LOCATION_FZONE, kGrant);
  Card plain = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Destroy(opponent, Group(granter).AddCard(plain)).Resolve();
  EXPECT_TRUE(granter.IsOnField());
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  Effect theirs = SingleEffect(board.Place(opponent, LOCATION_MZONE), EFFECT_NONE);
  Effect mine = SingleEffect(board.Place(me, LOCATION_MZONE), EFFECT_NONE);
  EXPECT_FALSE(granter.IsCanBeEffectTarget(theirs));
  EXPECT_TRUE(granter.IsCanBeEffectTarget(mine));
}

}  // namespace

// The discard of the stance's swap names no player, whoever uses it: here its user is the
// opponent.
TEST(Elementsaber, TheStancesDiscardIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card stance = board.Place(opponent, LOCATION_SZONE, kStance, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_HAND);
  board.Fill(opponent, LOCATION_GRAVE, 1, kLordPlain);
  board.Activate(stance, 1)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(0, CATEGORY_HANDES);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->count, info->player), std::tuple(1, PLAYER_0));
        ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, opponent, LOCATION_GRAVE);
      })
      .ChooseAny(1)
      .Resolve();
}
