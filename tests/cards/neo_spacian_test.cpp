#include "board.h"

namespace {

constexpr Passcode kDrawSpell = 1539051, kTwoNames = 13857930, kLender = 14772491,
                   kWaterChrysalis = 16241441, kGrowthSpell = 16616620, kLightChrysalis = 17363041,
                   kBattleDrawer = 17732278, kPeeker = 17955766, kDarkChrysalis = 29246354;
constexpr Passcode kNeoSpace = 42015635, kWaterSpacian = 89621922, kLightSpacian = 54959865;

const Plain kSpacian = {.type = TYPE_EFFECT, .setcodes = {SET_NEO_SPACIAN}};

// Each Chrysalis Tributes itself under the Field Spell for the monster it names, from the hand or
// the Deck; in a Main Monster Zone its own zone serves, in the Extra Monster Zone it does not.
TEST(NeoSpacian, TheChrysalisesGrowUnderTheFieldSpell) {
  for (auto [chrysalis, grown] : {std::pair(kWaterChrysalis, kWaterSpacian),
                                  {kLightChrysalis, kLightSpacian},
                                  {kDarkChrysalis, kBattleDrawer}}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, chrysalis);
    Card monster = board.Place(me, LOCATION_DECK, grown);
    board.Place(me, LOCATION_DECK, kSpacian);
    EXPECT_FALSE(board.CanActivate(c)) << chrysalis;
    board.Place(me, LOCATION_FZONE, kNeoSpace);
    board.Fill(me, LOCATION_MZONE, 4);
    board.Activate(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE)) << chrysalis;
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE)) << chrysalis;
  }
  Board board;
  board.Place(me, LOCATION_FZONE, kNeoSpace);
  Card c = board.Place(me, LOCATION_EMZONE, kWaterChrysalis, {.sequence = 0});
  board.Place(me, LOCATION_HAND, kWaterSpacian);
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(NeoSpacian, TheChrysalisPaysEvenWhenTheFieldSpellIsGone) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kNeoSpace);
  Card c = board.Place(me, LOCATION_MZONE, kLightChrysalis);
  Card monster = board.Place(me, LOCATION_HAND, kLightSpacian);
  board.Activate(c).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
}

// Every face-up Chrysalis goes, and one Neo-Spacian that either of them names comes.
TEST(NeoSpacian, TheGrowthSpellSendsEveryChrysalisForOneSpacian) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kGrowthSpell);
  Card water = board.Place(me, LOCATION_MZONE, kWaterChrysalis);
  Card light = board.Place(me, LOCATION_MZONE, kLightChrysalis);
  Card hidden = board.Place(me, LOCATION_MZONE, kDarkChrysalis, {.position = POS_FACEDOWN_DEFENSE});
  Card water_spacian = board.Place(me, LOCATION_DECK, kWaterSpacian);
  Card light_spacian = board.Place(me, LOCATION_HAND, kLightSpacian);
  board.Place(me, LOCATION_DECK, kBattleDrawer);
  board.Activate(spell).Offering({water_spacian, light_spacian}).Choose({light_spacian}).Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_GRAVE) && light.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(light_spacian.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(water_spacian.IsLocation(LOCATION_DECK));
}

TEST(NeoSpacian, TheGrowthSpellNeedsANamedSpacian) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kGrowthSpell);
  board.Place(me, LOCATION_MZONE, kWaterChrysalis);
  board.Place(me, LOCATION_DECK, kLightSpacian);
  EXPECT_FALSE(board.CanActivate(spell));
}

// One card for each different name: two copies of one count once, a second name counts too.
TEST(NeoSpacian, TheDrawSpellCountsNames) {
  struct Case {
    std::vector<Passcode> monsters;
    int drawn;
  };
  for (const Case& c : {Case{{kWaterSpacian, kWaterSpacian}, 1},
                        Case{{kWaterSpacian, kLightSpacian}, 2}, Case{{kTwoNames}, 2}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDrawSpell);
    for (Passcode code : c.monsters) board.Place(me, LOCATION_MZONE, code);
    board.Place(me, LOCATION_MZONE, kWaterSpacian, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE, kLightSpacian);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND) - 1;
    board.Activate(spell).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND) - hand, c.drawn) << c.drawn;
  }
  Board none;
  none.Place(me, LOCATION_MZONE, kSpacian, {.position = POS_FACEDOWN_DEFENSE});
  none.Place(opponent, LOCATION_MZONE, kSpacian);
  EXPECT_FALSE(none.CanActivate(none.Place(me, LOCATION_HAND, kDrawSpell)));
  // The player must be able to draw them all.
  for (bool barred : {false, true}) {
    Board short_deck({.deck = barred ? 5 : 1});
    short_deck.Place(me, LOCATION_MZONE, kWaterSpacian);
    short_deck.Place(me, LOCATION_MZONE, kLightSpacian);
    if (barred) short_deck.Affect(me, EFFECT_CANNOT_DRAW);
    EXPECT_FALSE(short_deck.CanActivate(short_deck.Place(me, LOCATION_HAND, kDrawSpell))) << barred;
  }
}

// It summons a Neo-Spacian from the hand beside the target, on the opponent's field for the
// opponent's monster, and lends the target its ATK; when it leaves, the Neo-Spacian goes back.
TEST(NeoSpacian, TheLenderSummonsBesideTheTargetAndLendsItsAttack) {
  Board board;
  Card lender = board.Place(me, LOCATION_HAND, kLender);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card spacian = board.Place(me, LOCATION_HAND, kWaterSpacian);
  board.Activate(lender).Choose({target}).Resolve();
  ASSERT_TRUE(spacian.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spacian.IsControler(opponent));
  EXPECT_EQ(target.GetAttack(), 1500 + 600);
  board.Destroy(opponent, lender).Resolve();
  EXPECT_TRUE(spacian.IsLocation(LOCATION_HAND));
  EXPECT_EQ(target.GetAttack(), 1500);
}

TEST(NeoSpacian, TheLenderSummonsNothingForATargetTurnedFacedown) {
  Board board;
  Card lender = board.Place(me, LOCATION_HAND, kLender);
  Card target = board.Place(me, LOCATION_MZONE, Plain{});
  Card spacian = board.Place(me, LOCATION_HAND, kLightSpacian);
  board.Activate(lender)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(spacian.IsLocation(LOCATION_HAND));
}

// Attacking, it makes the opponent draw: a monster ends the Battle Phase, a Spell lets it attack
// directly, a Trap turns it to Defense Position. It answers one attack per battle.
TEST(NeoSpacian, TheBattleDrawerAnswersWithTheOpponentsDraw) {
  struct Case {
    CardType drawn;
    bool yes;
  };
  for (auto [drawn, yes] : {Case{TYPE_MONSTER, false}, {TYPE_SPELL, true}, {TYPE_TRAP, false}}) {
    Board board;
    Card drawer = board.Place(me, LOCATION_MZONE, kBattleDrawer);
    Card top = board.Place(opponent, LOCATION_DECK, {.type = drawn});
    Card blocker = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
    Play attack = board.Attack(drawer, blocker);
    if (yes) {
      attack.Yes().Resolve();
    } else {
      attack.Resolve();
    }
    EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(top, me));
    if (drawn == TYPE_MONSTER) {
      EXPECT_TRUE(blocker.IsLocation(LOCATION_MZONE));
      EXPECT_FALSE(Duel::IsBattlePhase());
    } else if (drawn == TYPE_SPELL) {
      EXPECT_TRUE(blocker.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000);
    } else {
      EXPECT_TRUE(drawer.IsDefensePos());
    }
  }
}

TEST(NeoSpacian, TheBattleDrawerAnswersWhenAttackedToo) {
  Board board({.turn_player = opponent});
  Card drawer = board.Place(me, LOCATION_MZONE, kBattleDrawer);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card top = board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Attack(attacker, drawer).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(drawer.IsAttackPos());
}

// It also bears the name 17732278, comes out only by a summon that ignores summoning conditions,
// and its player draws instead.
// Both battle draws declare a draw of 1 card for their drawer, as an amount, not as cards.
TEST(NeoSpacian, TheBattleDrawsAreDeclaredAsOneCardForTheDrawer) {
  for (auto [drawer_code, drawer] : {std::pair{kBattleDrawer, opponent}, {kTwoNames, me}}) {
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, drawer_code);
    board.Place(drawer, LOCATION_DECK, {.type = TYPE_TRAP});
    board.Attack(attacker)
        .Inspect([drawer] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DRAW);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(info->count, 0);
          EXPECT_EQ(info->player, drawer);
          EXPECT_EQ(info->param, 1);
        })
        .Resolve();
  }
}

TEST(NeoSpacian, TheTwoNamedDrawsForItself) {
  Board board;
  Card held = board.Place(me, LOCATION_HAND, kTwoNames);
  EXPECT_FALSE(board.CanSummon(held));
  board.Do(me, [&](const Call&) { EXPECT_EQ(Duel::SpecialSummon(held, me), 0); }).Resolve();
  board.SummonByEffect(held, {.ignore_conditions = true}).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
  Card two = board.Place(me, LOCATION_MZONE, kTwoNames);
  EXPECT_TRUE(two.IsCode(kBattleDrawer));
  Card top = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  board.Attack(two).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(top, opponent));
  EXPECT_TRUE(two.IsDefensePos());
  Card buried = board.Place(me, LOCATION_GRAVE, kTwoNames);
  board.SummonByEffect(buried).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE));
}

// It destroys the monster chosen in the opponent's hand when a face-up monster of its player's is
// at least as strong, and burns the opponent; otherwise its player takes the damage.
TEST(NeoSpacian, ThePeekerDestroysAMonsterInTheOpponentsHand) {
  struct Case {
    int attack;
    bool destroyed;
  };
  for (auto [attack, destroyed] : {Case{800, true}, {0, true}, {801, false}}) {
    Board board;
    Card peeker = board.Place(me, LOCATION_MZONE, kPeeker);
    board.Place(me, LOCATION_HAND, Plain{});
    Card monster = board.Place(opponent, LOCATION_HAND, {.attack = attack});
    board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    board.Activate(peeker).Choose({monster}).Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_GRAVE), destroyed) << attack;
    EXPECT_EQ(Duel::GetLP(opponent), destroyed ? 7500 : 8000) << attack;
    EXPECT_EQ(Duel::GetLP(me), destroyed ? 8000 : 7500) << attack;
    board.Place(me, LOCATION_HAND, Plain{});
    EXPECT_FALSE(board.CanActivate(peeker));
  }
  Board spells;
  Card peeker = spells.Place(me, LOCATION_MZONE, kPeeker);
  spells.Place(me, LOCATION_HAND, Plain{});
  spells.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  spells.Activate(peeker).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(NeoSpacian, ThePeekerNeedsCardsInTheOpponentsHand) {
  Board board;
  Card peeker = board.Place(me, LOCATION_MZONE, kPeeker);
  board.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(board.CanActivate(peeker));
}

// What a Chrysalis grows into is declared for no player: here the Chrysalises are the opponent's.
TEST(NeoSpacian, TheChrysalisesGrowthIsDeclaredForNoPlayer) {
  for (auto [chrysalis, grown] :
       {std::pair(kWaterChrysalis, kWaterSpacian), {kLightChrysalis, kLightSpacian}}) {
    SCOPED_TRACE(chrysalis);
    Board board({.turn_player = opponent});
    board.Place(opponent, LOCATION_FZONE, kNeoSpace);
    Card c = board.Place(opponent, LOCATION_MZONE, chrysalis);
    board.Place(opponent, LOCATION_DECK, grown);
    board.Activate(c)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK);
        })
        .Resolve();
  }
}

// What the Dark Chrysalis and the Growth Spell summon is chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(NeoSpacian, TheDarkGrowthAndTheGrowthSpellAreDeclaredForNoPlayer) {
  auto none = [] {
    ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
  };
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, kDarkChrysalis);
    board.Place(opponent, LOCATION_DECK, kBattleDrawer);
    board.Place(opponent, LOCATION_FZONE, kNeoSpace);
    board.Activate(c).Inspect(none).Resolve();
  }
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kGrowthSpell);
  board.Place(opponent, LOCATION_MZONE, kWaterChrysalis);
  board.Place(opponent, LOCATION_DECK, kWaterSpacian);
  board.Activate(spell).Inspect(none).ChooseAny().Resolve();
}

}  // namespace
