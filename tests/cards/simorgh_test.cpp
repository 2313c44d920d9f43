#include "board.h"

namespace {

constexpr Passcode kBanisher = 11366199, kBurner = 14989021, kNegator = 22586618,
                   kReviver = 23619206, kSpell = 28617139;

const Plain kWind = {.attribute = ATTRIBUTE_WIND}, kDark = {.attribute = ATTRIBUTE_DARK};
const Plain kWindBird = {.attribute = ATTRIBUTE_WIND, .race = RACE_WINGEDBEAST};

// From the hand it banishes a WIND and a DARK monster from the Graveyard: two cards always, and
// those on the field only while its player is under the rule that moves such costs there.
TEST(Simorgh, TheBanisherPaysWithAWindAndADarkMonster) {
  struct Row {
    std::vector<Plain> grave;
    std::vector<Plain> field;
    bool elimination;
    bool offered;
  };
  const Plain both = {.attribute = ATTRIBUTE_WIND | ATTRIBUTE_DARK};
  for (const Row& row :
       {Row{{kWind, kDark}, {}, false, true}, Row{{both}, {}, false, false},
        Row{{both, kWind}, {}, false, true}, Row{{kWind, kWind}, {}, false, false},
        Row{{}, {kWind, kDark}, false, false}, Row{{kWind, kDark}, {}, true, false},
        Row{{}, {kWind, kDark}, true, true}}) {
    Board board;
    Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
    for (const Plain& plain : row.grave) board.Place(me, LOCATION_GRAVE, plain);
    for (const Plain& plain : row.field) board.Place(me, LOCATION_MZONE, plain);
    if (row.elimination) board.Affect(me, CARD_SPIRIT_ELIMINATION);
    EXPECT_EQ(board.CanActivate(banisher), row.offered)
        << row.grave.size() << " " << row.field.size() << row.elimination;
  }
  {
    // The pair must leave its own player a zone: the opponent's full field does not matter.
    Board board;
    Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
    board.Place(me, LOCATION_MZONE, kWind);
    board.Place(me, LOCATION_MZONE, kDark);
    board.Fill(opponent, LOCATION_MZONE, 5);
    board.Affect(me, CARD_SPIRIT_ELIMINATION);
    EXPECT_TRUE(board.CanActivate(banisher));
  }
  Board board;
  Card banisher = board.Place(me, LOCATION_HAND, kBanisher);
  Card wind = board.Place(me, LOCATION_GRAVE, kWind), dark = board.Place(me, LOCATION_GRAVE, kDark);
  board.Activate(banisher).Choose({wind, dark}).Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(banisher.IsAttribute(ATTRIBUTE_WIND) && banisher.IsAttribute(ATTRIBUTE_DARK));
  EXPECT_TRUE(wind.IsLocation(LOCATION_REMOVED) && dark.IsLocation(LOCATION_REMOVED));
}

TEST(Simorgh, TheBanisherComesBackForAWindAndADarkMonsterFromTheHand) {
  Board board;
  Card banisher = board.Place(me, LOCATION_GRAVE, kBanisher);
  Card wind = board.Place(me, LOCATION_HAND, kWind);
  board.Place(me, LOCATION_GRAVE, kDark);
  EXPECT_FALSE(board.CanActivate(banisher));
  Card dark = board.Place(me, LOCATION_HAND, kDark);
  board.Activate(banisher).Choose({wind, dark}).Resolve();
  EXPECT_TRUE(banisher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wind.IsLocation(LOCATION_REMOVED) && dark.IsLocation(LOCATION_REMOVED));
}

// On the field it stops the opponent's Sets and face-down summons, not its own player's.
TEST(Simorgh, TheBanisherStopsTheOpponentSetting) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kBanisher);
  EXPECT_FALSE(board.CanSet(board.Place(opponent, LOCATION_HAND, Plain{})));
  EXPECT_FALSE(board.CanSet(board.Place(opponent, LOCATION_HAND, {.type = TYPE_TRAP})));
  Card hidden = board.Place(opponent, LOCATION_HAND, Plain{});
  board.SummonByEffect(hidden, {.position = POS_FACEDOWN_DEFENSE}).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_HAND));
  Board mine;
  mine.Place(me, LOCATION_MZONE, kBanisher);
  EXPECT_TRUE(mine.CanSet(mine.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(mine.CanSet(mine.Place(me, LOCATION_HAND, {.type = TYPE_TRAP})));
}

// Each End Phase burns each player by their Spells and Traps: 1000 with none, 500 with one.
TEST(Simorgh, TheBurnerBurnsEachPlayerShortOfTwoSpellsAndTraps) {
  for (auto [mine, theirs] : {std::pair(0, 1), {2, 0}, {1, 3}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kBurner);
    board.Fill(me, LOCATION_SZONE, mine, {.type = TYPE_TRAP});
    board.Fill(opponent, LOCATION_SZONE, theirs, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.EndTurn().Resolve();
    auto burn = [](int count) { return count < 2 ? 1000 - 500 * count : 0; };
    EXPECT_EQ(Duel::GetLP(me), 8000 - burn(mine)) << mine << theirs;
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - burn(theirs));
  }
  // The opponent's End Phase too, and a Field Spell counts.
  Board board;
  board.Place(me, LOCATION_MZONE, kBurner);
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2000);
  // Gone before its trigger resolves, it burns nobody.
  Board gone;
  Card burner = gone.Place(me, LOCATION_MZONE, kBurner);
  gone.EndTurn().Meanwhile([&] { Duel::Remove(burner, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Simorgh, TheBurnerTakesOnlyWindTributesAndIsNeverSpecialSummoned) {
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_WIND, true), {ATTRIBUTE_DARK, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kWind);
    board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    EXPECT_EQ(board.CanSummon(board.Place(me, LOCATION_HAND, kBurner)), offered) << attribute;
  }
  Board board;
  Card burner = board.Place(me, LOCATION_GRAVE, kBurner);
  board.SummonByEffect(burner, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(burner.IsLocation(LOCATION_GRAVE));
}

// It answers its player's Tribute Summon of a WIND or DARK monster, from the hand or Graveyard.
TEST(Simorgh, TheNegatorAnswersATributeSummon) {
  struct Row {
    Plain summoned;
    bool tribute;
    Location from;
    bool offered;
  };
  const Plain dark = {.attribute = ATTRIBUTE_DARK, .level = 5};
  for (auto [summoned, tribute, from, offered] :
       {Row{dark, true, LOCATION_GRAVE, true}, Row{dark, true, LOCATION_HAND, true},
        Row{{.attribute = ATTRIBUTE_WIND, .level = 5}, true, LOCATION_GRAVE, true},
        Row{{.attribute = ATTRIBUTE_FIRE, .level = 5}, true, LOCATION_GRAVE, false},
        Row{{.attribute = ATTRIBUTE_WIND}, false, LOCATION_GRAVE, false}}) {
    Board board;
    Card negator = board.Place(me, from, kNegator);
    Card monster = board.Place(me, LOCATION_HAND, summoned);
    if (tribute) board.Place(me, LOCATION_MZONE, Plain{});
    if (offered) {
      board.Summon(monster).Trigger(negator).Resolve();
      EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE)) << summoned.attribute << " " << from;
    } else {
      board.Summon(monster).NeverOffering(negator).Resolve();
    }
  }
  // Once per turn by name: of two copies, only the first comes.
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kNegator);
  Card second = board.Place(me, LOCATION_HAND, kNegator);
  Card monster = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .level = 5});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Summon(monster).Trigger(first).NoLongerOffering(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

// The summon is judged as it happens: the Tribute Summoned monster that its own trigger's cost
// banished before the negator's link is made still calls it.
TEST(Simorgh, TheNegatorAnswersATributeSummonWhoseMonsterMovedOn) {
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card monster = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .level = 5});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.BanishesItselfOn(monster, EVENT_SUMMON_SUCCESS, /*forced=*/true);
  board.Summon(monster).Forced(monster).Trigger(negator).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));
}

// It negates a Spell or Trap activation of either player for a WIND Winged Beast, itself included.
TEST(Simorgh, TheNegatorNegatesSpellsAndTrapsForAWindBird) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card bird = board.Place(me, LOCATION_MZONE, kWindBird);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND, .race = RACE_WARRIOR});
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(spell).By(me).Respond(negator).Choose({bird}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(bird.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  Card again = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(500));
  board.Activate(again).NeverOffering(negator).Resolve();

  Board alone;
  Card self = alone.Place(me, LOCATION_MZONE, kNegator);
  Card trap = alone.PlaceQuick(me, TYPE_TRAP, action::Recover(500));
  alone.Activate(trap).Respond(self).Resolve();
  EXPECT_TRUE(self.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Card monster = alone.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  alone.Place(me, LOCATION_MZONE, kNegator);
  alone.Activate(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

TEST(Simorgh, TheReviverSendsAnotherSimorghCardOnNormalSummon) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  board.Place(me, LOCATION_DECK, kReviver);
  Card spell = board.Place(me, LOCATION_DECK, kSpell);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Summon(reviver).Trigger(reviver).Offering({spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // Once per turn by name: a second copy, Normal Summoned by an effect, sends nothing.
  Card second = board.Place(me, LOCATION_HAND, kReviver);
  board.Place(me, LOCATION_DECK, kSpell);
  board.Do(me, [&](const Call& call) { Duel::Summon(call.tp, second); })
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

// It comes back in Defense Position while the opponent's Spell & Trap Zones are empty (a Field
// Spell aside), is banished when it leaves, and leaves its player to Winged Beasts for the turn.
TEST(Simorgh, TheReviverComesBackAgainstEmptySpellTrapZones) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(reviver));
  board.Destroy(me, trap).Resolve();
  board.Activate(reviver).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_MZONE) && reviver.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(reviver.IsControler(me));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kReviver)));
  Card other = board.Place(me, LOCATION_HAND, Plain{});
  Card bird = board.Place(me, LOCATION_HAND, {.race = RACE_WINGEDBEAST});
  board.Destroy(opponent, reviver).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  board.SummonByEffect(bird).Resolve();
  EXPECT_TRUE(bird.IsLocation(LOCATION_MZONE));
}

TEST(Simorgh, TheReviverLocksEvenWhenItCannotComeBack) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card other = board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(reviver)
      .Meanwhile([&] { Duel::Remove(reviver, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

// It needs two Simorgh monsters of different Attributes in the Deck, and a Winged Beast to discard.
TEST(Simorgh, TheSpellSearchesTwoAttributes) {
  const Plain wind = {.setcodes = {SET_SIMORGH}, .attribute = ATTRIBUTE_WIND};
  const Plain dark = {.setcodes = {SET_SIMORGH}, .attribute = ATTRIBUTE_DARK};
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    board.Place(me, LOCATION_HAND, {.race = RACE_WINGEDBEAST});
    board.Place(me, LOCATION_DECK, wind);
    board.Place(me, LOCATION_DECK, wind);
    EXPECT_FALSE(board.CanActivate(spell));
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
    EXPECT_FALSE(board.CanActivate(spell));
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card fodder = board.Place(me, LOCATION_HAND, {.race = RACE_WINGEDBEAST});
  board.Place(me, LOCATION_HAND, Plain{});
  Card first = board.Place(me, LOCATION_DECK, wind);
  board.Place(me, LOCATION_DECK, wind);
  Card second = board.Place(me, LOCATION_DECK, dark);
  board.Activate(spell)
      .Choose({fodder})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, me, LOCATION_DECK); })
      .Choose({first, second})
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(first, opponent) && board.WasShown(second, opponent));
  Card copy = board.Place(me, LOCATION_HAND, kSpell);
  board.Place(me, LOCATION_HAND, {.race = RACE_WINGEDBEAST});
  board.Place(me, LOCATION_DECK, wind);
  board.Place(me, LOCATION_DECK, dark);
  EXPECT_FALSE(board.CanActivate(copy));
}

// From the Graveyard it lowers the revealed Winged Beast's namesakes in the hand, and those added
// later this turn, by 1.
TEST(Simorgh, TheSpellLowersTheRevealedNamesakes) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  const Plain bird = {.code = 990100001, .race = RACE_WINGEDBEAST, .level = 2};
  Card revealed = board.Place(me, LOCATION_HAND, bird);
  Card namesake = board.Place(me, LOCATION_HAND, bird);
  Card other = board.Place(me, LOCATION_HAND, {.race = RACE_WINGEDBEAST, .level = 5});
  Card later = board.Place(me, LOCATION_DECK, bird);
  board.Activate(spell).Choose({revealed}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(revealed, opponent));
  EXPECT_EQ(revealed.GetLevel(), 1);
  EXPECT_EQ(namesake.GetLevel(), 1);
  EXPECT_EQ(other.GetLevel(), 5);
  board.SendToHand(me, later).Resolve();
  EXPECT_EQ(later.GetLevel(), 1);
  board.EndTurn().Resolve();
  EXPECT_EQ(namesake.GetLevel(), 2);
}

}  // namespace
