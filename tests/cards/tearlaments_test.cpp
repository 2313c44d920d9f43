#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kTrap = 1329620, kFusion = 28226490, kMaterial = 73956664;

const Plain kTearlaments = {.setcodes = {SET_TEARLAMENTS}};
const Plain kAqua = {.attribute = ATTRIBUTE_WATER, .race = RACE_AQUA};

// The Trap needs a face-up Visas or Tearlaments monster; it sends the answered Spell to the Deck in
// place of the Graveyard, then a monster from the hand to the Graveyard.
TEST(Tearlaments, TheTrapShufflesTheNegatedSpellAway) {
  struct Case {
    Plain mine;
    Lying lying;
    bool offered;
  };
  for (auto [mine, lying, offered] : std::initializer_list<Case>{
           {kTearlaments, {}, true},
           {{.code = CARD_VISAS_STARFROST}, {}, true},
           {{.code = CARD_VISAS_STARFROST}, {.position = POS_FACEDOWN_DEFENSE}, false},
           {kTearlaments, {.position = POS_FACEDOWN_DEFENSE}, false},
           {kAqua, {}, false}}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, mine, lying);
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card monster = board.Place(me, LOCATION_HAND, Plain{});
    Card kept = board.Place(me, LOCATION_HAND, Plain{});
    board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
    if (!offered) {
      board.Activate(spell).NeverOffering(trap).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8100);
      continue;
    }
    board.Activate(spell).Respond(trap).Offering({monster, kept}).Choose({monster}).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  }
}

// A monster effect is negated and its monster shuffled into its owner's Deck, a Fusion monster into
// the Extra Deck. Without a monster in the hand it cannot be activated.
TEST(Tearlaments, TheTrapShufflesAMonsterIntoItsOwnDeck) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kTearlaments);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  board.Activate(spell).NeverOffering(trap).Resolve();
  Card monster = board.Place(me, LOCATION_HAND, Plain{});
  Card fusion =
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_FUSION});
  Quick(fusion, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.Activate(fusion).Respond(trap).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(fusion.IsControler(opponent));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// Sent to the Graveyard by an effect, it takes back a banished Tearlaments monster; sent by a cost,
// or after the activation of a copy this turn, it offers nothing.
// What it sends from the hand is declared from its player's hand.
TEST(Tearlaments, TheTrapDeclaresTheSendingFromItsPlayersHand) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, kTearlaments);
  Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
  board.Place(opponent, LOCATION_HAND, Plain{});
  Card spell = board.PlaceQuick(me, TYPE_SPELL, action::Recover(100));
  board.Activate(spell)
      .Respond(trap)
      .Inspect([] { ExpectDeclaredFrom(2, CATEGORY_TOGRAVE, 1, opponent, LOCATION_HAND); })
      .Resolve();
}

TEST(Tearlaments, TheTrapInTheGraveyardTakesBackABanishedMonster) {
  {
    Board board;
    Card trap = board.Place(me, LOCATION_HAND, kTrap);
    Card banished = board.Place(me, LOCATION_REMOVED, kTearlaments);
    board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL, .setcodes = {SET_TEARLAMENTS}});
    board.Place(me, LOCATION_REMOVED, Plain{});
    board.Place(opponent, LOCATION_REMOVED, kTearlaments);
    board
        .Do(me,
            [&](const Call&) {
              Duel::SendtoGrave(trap, REASON_EFFECT);
              Duel::Recover(me, 100, REASON_EFFECT);
            })
        .Trigger(trap)
        .Offering({banished})
        .Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  }
  {
    // Its trigger waits for the end of the effect that sent it.
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card banished = board.Place(me, LOCATION_REMOVED, kTearlaments);
    board.SendToGraveAmidEffect(opponent, trap, board.Place(opponent, LOCATION_HAND, Plain{}))
        .Trigger(trap)
        .Resolve();
    EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  }
  {
    Board board;
    Card trap = board.Place(me, LOCATION_HAND, kTrap);
    board.Place(me, LOCATION_REMOVED, kTearlaments);
    board.Do(me, [&](const Call&) { Duel::SendtoGrave(trap, REASON_COST); })
        .NeverOffering(trap)
        .Resolve();
  }
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kTearlaments);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card second = board.Place(me, LOCATION_HAND, kTrap);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_REMOVED, kTearlaments);
  Card set = board.Place(me, LOCATION_SZONE, kTrap);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  board.Activate(spell).Respond(trap).Resolve();
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).NeverOffering(set).Resolve();
  board.SendToGrave(me, second).NeverOffering(second).Resolve();
}

// The shuffle answers its Special Summon and an own Aqua monster sent by an effect, once per turn
// in all; an opposing Aqua monster does not count.
TEST(Tearlaments, TheFusionShufflesOnceForEitherCause) {
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_GRAVE, kFusion, {.summoned = SUMMON_TYPE_FUSION});
    Card card = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Place(opponent, LOCATION_MZONE, Plain{});
    board
        .Do(me,
            [&](const Call&) {
              Duel::SpecialSummon(fusion, me, {.ignore_revive_limit = true});
              Duel::Recover(me, 100, REASON_EFFECT);
            })
        .Trigger(fusion, 0)
        .Choose({card})
        .Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
    Card aqua = board.Place(me, LOCATION_MZONE, kAqua);
    board.SendToGrave(me, aqua).NeverOffering(fusion).Resolve();
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kAqua);
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.SendToGrave(opponent, theirs).NeverOffering(fusion).Resolve();
  Card aqua = board.Place(me, LOCATION_MZONE, kAqua);
  board.Do(me, [&](const Call&) { Duel::Destroy(aqua, REASON_BATTLE); })
      .NeverOffering(fusion)
      .Resolve();
  Card second = board.Place(me, LOCATION_MZONE, kAqua);
  board.SendToGrave(me, second).Trigger(fusion, 0).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_DECK));
}

// An own Aqua monster sent away by an effect in the Damage Step calls the shuffle there too.
TEST(Tearlaments, TheFusionShufflesInTheDamageStep) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card aqua = board.Place(me, LOCATION_MZONE, kAqua);
  Card attacker = board.Place(me, LOCATION_MZONE, Plain{});
  Card defender = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card trap = board.PlaceQuick(
      me, TYPE_TRAP,
      action::SendToGrave(Yours(LOCATION_MZONE, [](Card c) { return c.IsRace(RACE_AQUA); })),
      EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Choose({aqua})
      .Trigger(fusion, 0)
      .Choose({target})
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_DECK));
}

// Sent to the Graveyard by an effect it returns and sends a Tearlaments card from the Deck; never
// properly summoned, it stays.
TEST(Tearlaments, TheFusionRevivesWhenSentByAnEffect) {
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    Card spell =
        board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_TEARLAMENTS}});
    board.Place(me, LOCATION_DECK, Plain{});
    board.SendToGrave(opponent, fusion).Trigger(fusion, 1).Offering({spell}).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(fusion.IsControler(me));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    Card sent = board.Place(me, LOCATION_DECK, kTearlaments);
    board.SendToGrave(opponent, fusion)
        .Trigger(fusion, 1)
        .Meanwhile([&] { Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(sent.IsLocation(LOCATION_DECK));
  }
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    board.Place(me, LOCATION_DECK, kTearlaments);
    board.Do(opponent, [&](const Call&) { Duel::Destroy(fusion, REASON_BATTLE); })
        .NeverOffering(fusion)
        .Resolve();
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  board.Place(me, LOCATION_DECK, kTearlaments);
  board.SendToGrave(me, fusion).NeverOffering(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(Tearlaments, TheFusionNeedsItsNamedMaterialAndIsNoMaterialItself) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  EXPECT_FALSE(fusion.IsCanBeFusionMaterial());
  EXPECT_EQ(Duel::GetMetatable(kFusion)->listed_names, std::vector<Passcode>{kMaterial});
}

// What the Fusion sends from the Deck is chosen at resolution and declared for no player: here it
// is the opponent's.
TEST(Tearlaments, TheFusionsSendingIsDeclaredForNoPlayer) {
  Board board;
  Card fusion = board.Place(opponent, LOCATION_MZONE, kFusion);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_TEARLAMENTS}});
  board.SendToGrave(me, fusion)
      .Trigger(fusion, 1)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace

// Banished and put back in the Graveyard while its revival waits, the Fusion is a new card there
// and neither revives nor sends; banished and returned while its shuffle waits, it still shuffles
// its target, since that link never reads the card itself.
TEST(Tearlaments, TheFusionThatCameBackANewCardRevivesNothingButStillShuffles) {
  {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    Card sent = board.Place(me, LOCATION_DECK, kTearlaments);
    board.SendToGrave(opponent, fusion)
        .Trigger(fusion, 1)
        .Meanwhile([&] {
          Duel::Remove(fusion, POS_FACEUP, REASON_EFFECT);
          Duel::SendtoGrave(fusion, REASON_EFFECT | REASON_RETURN);
        })
        .Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(sent.IsLocation(LOCATION_DECK));
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card aqua = board.Place(me, LOCATION_MZONE, kAqua);
  board.SendToGrave(me, aqua)
      .Trigger(fusion, 0)
      .Choose({target})
      .Meanwhile([&] { BanishAndReturn(fusion); })
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_DECK));
}
