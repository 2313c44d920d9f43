#include "board.h"

namespace {

constexpr Passcode kBanisher = 15335853, kMaker = 16943770, kCaller = 20368763, kXyz = 22110647,
                   kSynchro = 26949946;

const Plain kBeast = {.type = TYPE_EFFECT, .setcodes = {SET_MECHA_PHANTOM_BEAST}};
const Plain kOtherToken = {.type = TYPES_TOKEN, .level = 1};

// The Level rises by 3 for each face-up token of the family on its controller's side, and drops as
// soon as one leaves; a face-down token, an opponent's token and another kind of token add nothing.
TEST(MechaPhantomBeast, TokensLendTheirLevels) {
  for (Passcode grower : {kBanisher, kMaker, kCaller}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, grower);
    int level = monster.GetOriginalLevel();
    Card first = board.Place(me, LOCATION_MZONE, TOKEN_MECHA_PHANTOM_BEAST);
    board.Place(me, LOCATION_MZONE, TOKEN_MECHA_PHANTOM_BEAST);
    board.Place(me, LOCATION_MZONE, TOKEN_MECHA_PHANTOM_BEAST, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE, TOKEN_MECHA_PHANTOM_BEAST);
    board.Place(me, LOCATION_MZONE, kOtherToken);
    EXPECT_EQ(monster.GetLevel(), level + 6) << grower;
    Duel::SendtoGrave(first, REASON_EFFECT);
    EXPECT_EQ(monster.GetLevel(), level + 3) << grower;
  }
}

// Any token on its controller's side, of whatever kind, keeps it from destruction by battle and by
// card effects; a token on the opponent's side does not.
TEST(MechaPhantomBeast, AnyTokenShieldsThem) {
  for (Passcode shielded : {kBanisher, kMaker, kCaller, kXyz}) {
    for (Player side : {me, opponent}) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, shielded);
      board.Place(side, LOCATION_MZONE, kOtherToken);
      board.Destroy(opponent, monster).Resolve();
      EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), side == me) << shielded;
    }
  }
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_MZONE, kOtherToken);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// The banisher never attacks directly, and not at all while its controller's Graveyard holds a
// monster of another family.
TEST(MechaPhantomBeast, TheBanisherIsHeldBackFromAttacking) {
  struct Row {
    bool opposing_monster;
    Plain in_grave;
    bool attacks;
  };
  for (const Row& row : {Row{true, kBeast, true}, Row{true, Plain{.type = TYPE_SPELL}, true},
                         Row{true, Plain{}, false}, Row{false, kBeast, false}}) {
    Board board;
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
    if (row.opposing_monster) board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_GRAVE, row.in_grave);
    board.Place(opponent, LOCATION_GRAVE, Plain{});
    EXPECT_EQ(board.CanAttack(banisher), row.attacks) << row.opposing_monster;
  }
}

// It Tributes a token to banish a card in either Graveyard, once per turn for each copy; it needs a
// target other than the token that pays.
TEST(MechaPhantomBeast, TheBanisherTributesATokenToBanish) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card token = board.Place(me, LOCATION_MZONE, kOtherToken);
  EXPECT_FALSE(board.CanActivate(banisher));
  Card target = board.Place(opponent, LOCATION_GRAVE, Plain{.type = TYPE_SPELL});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(banisher).Choose({target}).Respond(watcher).Resolve();
  EXPECT_TRUE(token.IsLocation(LOCATION_GRAVE) || !token.IsOnField());
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.Place(me, LOCATION_MZONE, kOtherToken);
  board.Place(me, LOCATION_GRAVE, kBeast);
  EXPECT_FALSE(board.CanActivate(banisher));
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_MZONE, kBanisher)));

  Board gone;
  Card other = gone.Place(me, LOCATION_MZONE, kBanisher);
  gone.Place(me, LOCATION_MZONE, kOtherToken);
  Card left = gone.Place(me, LOCATION_GRAVE, kBeast);
  gone.Activate(other).Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND));
}

// The maker banishes another Mecha Phantom Beast card from its controller's Graveyard, not one of
// its own name, to make one token of the family's name.
TEST(MechaPhantomBeast, TheMakerBanishesAnotherBeastForAToken) {
  Board board;
  Card maker = board.Place(me, LOCATION_MZONE, kMaker);
  board.Place(me, LOCATION_GRAVE, kMaker);
  board.Place(opponent, LOCATION_GRAVE, kBeast);
  board.Place(me, LOCATION_GRAVE, Plain{});
  EXPECT_FALSE(board.CanActivate(maker));
  Card fuel = board.Place(me, LOCATION_GRAVE, kBeast);
  board.Activate(maker).Resolve();
  EXPECT_TRUE(fuel.IsLocation(LOCATION_REMOVED));
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_MECHA_PHANTOM_BEAST); }));
  ASSERT_EQ(tokens.size(), 1u);
  Card token = tokens.GetFirst();
  EXPECT_TRUE(token.IsFaceup());
  EXPECT_EQ(maker.GetLevel(), 6);
  board.Place(me, LOCATION_GRAVE, kBeast);
  EXPECT_FALSE(board.CanActivate(maker));

  // Under a rule that lets only the family's token data through, the token still comes.
  Board locked;
  Card held = locked.Place(me, LOCATION_MZONE, kMaker);
  locked.Place(me, LOCATION_GRAVE, kBeast);
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsAttribute(ATTRIBUTE_WIND) && c.IsRace(RACE_MACHINE) && c.IsLevel(3) &&
             c.IsSetCard(SET_MECHA_PHANTOM_BEAST) && c.GetAttack() == 0 && c.GetDefense() == 0);
  });
  locked.Activate(held).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

// Where its player's Monster Zone stands in for the Graveyard, the Beast that it banishes from
// there frees the zone for the token, so five full Main Monster Zones do not stop it; at
// resolution only its own player's zones count.
TEST(MechaPhantomBeast, TheMakersCostFreesTheTokensZone) {
  Board board;
  Card maker = board.Place(me, LOCATION_MZONE, kMaker);
  Card fuel = board.Place(me, LOCATION_MZONE, kBeast);
  board.Fill(me, LOCATION_MZONE, 3);
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Affect(me, CARD_SPIRIT_ELIMINATION);
  board.Activate(maker).Resolve();
  EXPECT_TRUE(fuel.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(Duel::IsExistingMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_MECHA_PHANTOM_BEAST); })));
}

// The caller makes a token each time, once per turn, that a monster of its controller's is
// Tributed to pay for another card's activated effect, also in the Damage Step; its own Tribute
// does not count. Its own effect calls a Beast from the hand for a token.
TEST(MechaPhantomBeast, TheCallerAnswersCostTributes) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  Card paid = board.Place(me, LOCATION_MZONE, kOtherToken);
  Card spare = board.Place(me, LOCATION_MZONE, kOtherToken);
  Card target = board.Place(opponent, LOCATION_GRAVE, Plain{});
  board.Activate(banisher).Choose({paid}).Choose({target}).Forced(caller).Resolve();
  auto harrliards = [] {
    return Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where([](Card c) {
      return c.GetOriginalCode() == TOKEN_MECHA_PHANTOM_BEAST_HARRLIARD;
    }));
  };
  EXPECT_EQ(harrliards(), 1);
  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  board.Activate(caller, 1).Choose({spare}).NeverOffering(caller).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(harrliards(), 1);

  Board own;
  Card alone = own.Place(me, LOCATION_MZONE, kCaller);
  own.Place(me, LOCATION_MZONE, kOtherToken);
  own.Place(me, LOCATION_HAND, kBeast);
  own.Activate(alone, 1).NeverOffering(alone).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

// Each of the caller's effects is once per turn: a second cost Tribute by another card makes no
// second token, and its summon is refused a second time though a token and a Beast are at hand.
TEST(MechaPhantomBeast, TheCallersEffectsAreEachOncePerTurn) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card first = board.Place(me, LOCATION_MZONE, kBanisher);
  Card second = board.Place(me, LOCATION_MZONE, kBanisher);
  Group tokens = board.Fill(me, LOCATION_MZONE, 2, kOtherToken);
  Group targets = board.Fill(opponent, LOCATION_GRAVE, 2, Plain{});
  board.Activate(first).Choose({tokens[0]}).Choose({targets[0]}).Forced(caller).Resolve();
  Group made = Duel::GetMatchingGroup(Own(me, LOCATION_MZONE).Where([](Card c) {
    return c.GetOriginalCode() == TOKEN_MECHA_PHANTOM_BEAST_HARRLIARD;
  }));
  ASSERT_EQ(made.size(), 1u);
  board.Activate(second).Choose({tokens[1]}).NeverOffering(caller).Resolve();
  EXPECT_TRUE(targets[1].IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 4);

  Card beast = board.Place(me, LOCATION_HAND, kBeast);
  board.Activate(caller, 1).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_MZONE, kOtherToken);
  board.Place(me, LOCATION_HAND, kBeast);
  EXPECT_FALSE(board.CanActivate(caller, 1));
}

// The Xyz makes two tokens at once for a material, only with two free Main Monster Zones and not
// under the one-at-a-time rule.
TEST(MechaPhantomBeast, TheXyzMakesTwoTokensAtOnce) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz, Plain{});
  board.Attach(xyz, Plain{});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(xyz, 0));
  Board spirit;
  Card held = spirit.Place(me, LOCATION_MZONE, kXyz);
  spirit.Attach(held, Plain{});
  spirit.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(spirit.CanActivate(held, 0));

  Board open;
  Card made = open.Place(me, LOCATION_MZONE, kXyz);
  open.Attach(made, Plain{});
  open.Attach(made, Plain{});
  open.Activate(made, 0).ChooseAny().Resolve();
  EXPECT_EQ(made.GetOverlayCount(), 1);
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where([](Card c) {
              return c.GetOriginalCode() == TOKEN_MECHA_PHANTOM_BEAST_DRACOSSACK;
            })),
            2);
  EXPECT_FALSE(open.CanActivate(made, 0));
}

// The Xyz Tributes a Beast to destroy any card on the field, only before it declared an attack, and
// then cannot attack; the Tribute leaves a target.
TEST(MechaPhantomBeast, TheXyzTributesABeastToDestroy) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card target = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(xyz, 1).Choose({beast}).Choose({target}).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_MZONE, kBeast);
  board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(xyz, 1));
  EXPECT_FALSE(board.CanAttack(xyz));

  Board attacked;
  Card fighter = attacked.Place(me, LOCATION_MZONE, kXyz);
  attacked.Place(me, LOCATION_MZONE, kBeast);
  attacked.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  attacked.Attack(fighter).Resolve();
  attacked.ToMainPhase2().Resolve();
  EXPECT_FALSE(attacked.CanActivate(fighter, 1));
}

Card Synchro(Board& board) {
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_EFFECT | TYPE_TUNER, .setcodes = {SET_MECHA_PHANTOM_BEAST}, .level = 3});
  Card other = board.Place(me, LOCATION_MZONE, kBeast);
  board.SpecialSummon(synchro).Choose({tuner, other}).Resolve();
  return synchro;
}

// Summoned, it Tributes up to as many of the family's tokens as the opponent holds cards and
// discards that many at random.
TEST(MechaPhantomBeast, TheSynchroTradesTokensForDiscards) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_EFFECT | TYPE_TUNER, .setcodes = {SET_MECHA_PHANTOM_BEAST}, .level = 3});
  Card other = board.Place(me, LOCATION_MZONE, kBeast);
  Card t1 = board.Place(me, LOCATION_MZONE, TOKEN_MECHA_PHANTOM_BEAST);
  Card t2 = board.Place(me, LOCATION_MZONE, TOKEN_MECHA_PHANTOM_BEAST);
  board.Place(me, LOCATION_MZONE, TOKEN_MECHA_PHANTOM_BEAST);
  board.Place(opponent, LOCATION_HAND, Plain{});
  board.Place(opponent, LOCATION_HAND, Plain{});
  int hand = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.SpecialSummon(synchro)
      .Choose({tuner, other})
      .Trigger(synchro)
      .Choose({t1, t2})
      // The discard is declared for as many cards of the opponent's hand as were Tributed.
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_HANDES, 2, opponent, LOCATION_HAND); })
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(t1.IsOnField() || t2.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand - 2);
}

// It keeps the other Beasts of its controller from destruction, not itself; destroyed by the
// opponent it Sets a Quick-Play Spell from the Deck, destroyed by its own controller nothing.
TEST(MechaPhantomBeast, TheSynchroShieldsOthersAndSetsASpellWhenDestroyed) {
  for (Player by : {opponent, me}) {
    Board board;
    Card synchro = Synchro(board);
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kBeast);
    board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL | TYPE_QUICKPLAY});
    Card spell = board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL | TYPE_QUICKPLAY});
    board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL});
    board.Destroy(opponent, Group({beast, theirs})).Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    if (by == opponent) {
      board.Destroy(by, synchro).Trigger(synchro).Choose({spell}).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsFacedown());
    } else {
      board.Destroy(by, synchro).NeverOffering(synchro).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
    }
    EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
  }
  // Destroyed by an opponent's attack, it Sets the Spell as well.
  Board board;
  Card synchro = Synchro(board);
  Card spell = board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL | TYPE_QUICKPLAY});
  board.EndTurn().Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Attack(attacker, synchro).Trigger(synchro).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE));
}

// The Caller's summon from the hand is declared for no player: here it is the opponent's.
TEST(MechaPhantomBeast, TheCallersSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
  board.Place(opponent, LOCATION_MZONE, kOtherToken);
  board.Place(opponent, LOCATION_HAND, kBeast);
  board.Activate(caller, 1)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
}

// The Tokens of the Maker, the Caller and the Xyz are declared for no player, their summon for
// the player: here the opponent.
TEST(MechaPhantomBeast, TheTokensAreDeclaredForNoPlayer) {
  auto declared = [](int count) {
    return [count] { ExpectDeclaredTokens(Duel::GetCurrentChain(), count, PLAYER_0, opponent); };
  };
  {
    Board board({.turn_player = opponent});
    Card maker = board.Place(opponent, LOCATION_MZONE, kMaker);
    board.Place(opponent, LOCATION_GRAVE, kBeast);
    board.Activate(maker).Inspect(declared(1)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    Card banisher = board.Place(opponent, LOCATION_MZONE, kBanisher);
    Card paid = board.Place(opponent, LOCATION_MZONE, kOtherToken);
    Card target = board.Place(me, LOCATION_GRAVE, Plain{});
    board.Activate(banisher)
        .Choose({paid})
        .Choose({target})
        .Forced(caller)
        .Inspect(declared(1))
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
    board.Attach(xyz, Plain{});
    board.Activate(xyz, 0).Inspect(declared(2)).Resolve();
  }
}

}  // namespace
