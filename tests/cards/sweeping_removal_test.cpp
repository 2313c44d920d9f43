/*
 * Plays cards that destroy or banish many others at once on a simulated duel, and checks when they
 * may be activated, what they declare and which cards are really lost. A test places cards for
 * `me` and `opponent`, queues hooks and answers on a `Play`, and calls `Resolve` to run it.
 * Outcomes are then read from the cards' reasons and locations, so cards are kept in groups even
 * after they leave the field. Table-driven tests build a new `Board` per case, which keeps used-up
 * activation counts and lost cards out of the next case.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN};
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};
const Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
const Plain kTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS};

// A single card may be passed too, giving 0 or 1. The test is on the reason, not the location, so
// it works wherever the card ended up.
int Destroyed(const Group& cards) {
  return cards.FilterCount([](Card c) { return c.IsReason(REASON_DESTROY); });
}

// Reads what the current activation has announced, so the tests call it from an `Inspect` hook and
// not after `Resolve`.
int DeclaredVictims() { return Duel::GetOperationInfo(0, CATEGORY_DESTROY).value().count; }

TEST(SweepingRemoval, EachSweepPaysAndTakesItsOwnClass) {
  // Level 7 and Level 5 monsters, a Set monster, a Spell, a Trap and a Set Trap; mine in capitals.
  const std::string letters = "hlmstfHLMSTF";
  struct Case {
    Passcode code;
    int discards;
    std::string victims;
  };
  for (const auto& [code, discards, victims] : {Case{18144506, 0, "stf"},
                                                {12580477, 0, "hlm"},
                                                {11373345, 0, "l"},
                                                {11596936, 0, "f"},
                                                {13626450, 1, "tT"},
                                                {1669772, 1, "sS"},
                                                {18591904, 5, letters}}) {
    SCOPED_TRACE(code);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, code);
    Group cards;
    for (Player player : {opponent, me}) {
      cards.AddCard(board.Place(player, LOCATION_MZONE, {.level = 7}));
      cards.AddCard(board.Place(player, LOCATION_MZONE, {.level = 5}));
      cards.AddCard(board.Place(player, LOCATION_MZONE, Plain{}, kSetMonster));
      cards.AddCard(board.Place(player, LOCATION_SZONE, kSpell));
      cards.AddCard(board.Place(player, LOCATION_SZONE, kTrap));
      cards.AddCard(board.Place(player, LOCATION_SZONE, kTrap, kSet));
    }
    bool reveals = code == 11596936;
    // Leaves the hand one card short of the price: for 5 discards, 4 fillers are added here and
    // `core` becomes the fifth. The clamp keeps free cards from asking for -1 fillers.
    board.Fill(me, LOCATION_HAND, std::max(discards - 1, 0));
    // At this point only a card that needs nothing else from the hand can be activated. `core` is
    // added afterwards to complete the price.
    EXPECT_EQ(board.CanActivate(spell), discards == 0 && !reveals);
    Card core = board.Place(me, LOCATION_HAND, 36623431);
    int expected = static_cast<int>(victims.size());
    board.Activate(spell).Inspect([&] { EXPECT_EQ(DeclaredVictims(), expected); }).Resolve();
    std::string gone;
    for (int i = 0; i < cards.size(); ++i) {
      if (Destroyed(cards[i])) gone += letters[i];
    }
    // Comparing letters shows both missed and surplus victims by name. They are collected in index
    // order, so the table must say "tT" and not "Tt".
    EXPECT_EQ(gone, victims);
    // The spell is itself on the field while it resolves, yet it must not sweep itself up or be
    // counted: the "sS" case declares 2, not 3.
    EXPECT_EQ(Destroyed(spell), 0);
    EXPECT_EQ(core.IsReason(REASON_DISCARD), discards > 0);
    EXPECT_EQ(board.WasShown(core, opponent), reveals);
  }
}

TEST(SweepingRemoval, TheClassIsGatheredAgainAtResolution) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 12580477);
  Card late = board.Place(me, LOCATION_MZONE);
  // My own monster is no victim, so the sweep has nothing to take until the opponent has one.
  EXPECT_FALSE(board.CanActivate(spell));
  Card early = board.Place(opponent, LOCATION_MZONE);
  // The swap happens between activation and resolution. `late` is the opponent's by then and is
  // destroyed, while `early`, the victim at activation, is spared.
  board.Activate(spell).Meanwhile([&] { Duel::SwapControl(early, late); }).Resolve();
  EXPECT_EQ(Destroyed(late), 1);
  EXPECT_EQ(Destroyed(early), 0);
}

TEST(SweepingRemoval, ASweepPaidWithAttacksComesBeforeThemAndForbidsThem) {
  for (Passcode code : {11373345, 17655904}) {
    for (bool dragon_attacks_first : {false, true}) {
      SCOPED_TRACE(code);
      Board board;
      Card spell = board.Place(me, LOCATION_HAND, code);
      Card other = board.Place(me, LOCATION_MZONE);
      Group victims = board.Fill(opponent, LOCATION_MZONE, 2);
      EXPECT_FALSE(board.CanActivate(spell));
      Card dragon = board.Place(me, LOCATION_MZONE, CARD_BLUEEYES_W_DRAGON);
      if (dragon_attacks_first) {
        board.Attack(dragon, victims[0]).Resolve();
        board.ToMainPhase2().Resolve();
        // `victims[1]` was never attacked, so the refusal comes from the attack already made and
        // not from a lack of victims.
        EXPECT_FALSE(board.CanActivate(spell));
        continue;
      }
      board.Activate(spell).Resolve();
      EXPECT_EQ(Destroyed(victims), 2);
      EXPECT_FALSE(board.CanAttack(dragon));
      // One sweep forbids attacks by the dragon alone, the other by my remaining monster as well.
      EXPECT_EQ(board.CanAttack(other), code == 17655904);
      if (code == 17655904) {
        // The price is shown as a hint on the player who paid it.
        EXPECT_EQ(Duel::GetPlayerEffect(me, Code{}).size(), 1u);
        EXPECT_TRUE(Duel::GetPlayerEffect(opponent, Code{}).empty());
      }
    }
  }
}

TEST(SweepingRemoval, TheTrioClearsTheFieldAndReflectsEffectDamage) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 11489642);
  Group field = board.Fill(opponent, LOCATION_SZONE, 1, kSpell);
  for (Passcode code : {7903368, 58996839, 84384943}) {
    // Checked with none, one and two of the trio in place, so every one of the three is required.
    EXPECT_FALSE(board.CanActivate(spell));
    field.AddCard(board.Place(me, LOCATION_MZONE, code));
  }
  board.Activate(spell).Resolve();
  // The opponent's Spell and my own trio: the sweep does not spare my side.
  EXPECT_EQ(Destroyed(field), 4);
  // The spell and the trio have left the field for my graveyard, the setup from which the next
  // test uses the other effect.
  EXPECT_FALSE(board.CanActivate(spell)) << "the two effects share one count";
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); }).Resolve();
  board
      .Attack(board.Place(me, LOCATION_MZONE),
              board.Place(opponent, LOCATION_MZONE, {.attack = 1200}))
      .Resolve();
  // Effect damage is turned on the opponent, 8000 - 500 = 7500. Battle damage is not: my attacker
  // loses to 1200 attack by 200, leaving me 8000 - 200 = 7800.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 7800);
}

TEST(SweepingRemoval, TheTrioIsRecycledForThreeCardsWhileAnyOfItRemains) {
  for (int lost : {0, 2, 3}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, 11489642);
    // A second copy of one name. Before the last card of the loop is placed, the graveyard holds
    // three cards of the trio but only two names, and the spell must still be refused.
    Card spare = board.Place(me, LOCATION_GRAVE, 7903368);
    Group trio;
    for (Passcode code : {7903368, 58996839, 84384943}) {
      EXPECT_FALSE(board.CanActivate(spell));
      trio.AddCard(board.Place(me, LOCATION_GRAVE, code));
    }
    board.Activate(spell)
        .Choose(trio)
        .Meanwhile([&] {
          for (int i = 0; i < lost; ++i) Duel::Remove(trio[i], POS_FACEUP, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), lost < 3 ? 3 : 0);
    // Drawing moves cards from deck to hand, so this sum shows how many were returned. The deck
    // starts with 5, so with 2 lost it is 5 + 1 = 6, and the 3 cards are still drawn.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND | LOCATION_DECK), 8 - lost);
  }
}

TEST(SweepingRemoval, TheOpponentLosesAsManySpellsAsYouReallyDid) {
  struct Case {
    int shielded, theirs, declared, lost;
  };
  // With three Spells of mine, the declared count is 3 + min(3, theirs) and the real loss is min(3
  // - shielded, theirs). One shielded against five gives 6 declared but 2 lost.
  for (auto [shielded, theirs, declared, lost] :
       {Case{0, 5, 6, 3}, {0, 1, 4, 1}, {1, 5, 6, 2}, {3, 5, 6, 0}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 13210191);
    Group own = board.Fill(me, LOCATION_SZONE, 3, kSpell);
    Group opposing = board.Fill(opponent, LOCATION_SZONE, theirs, kSpell);
    for (int i = 0; i < shielded; ++i) board.Affect(own[i], EFFECT_INDESTRUCTABLE_EFFECT, 1);
    int count = 0;
    // `count` is captured by reference and filled while the play runs, so it is read after
    // `Resolve`. A choice is queued for losses above one, where the opponent has more Spells than
    // must go; with a single Spell there is nothing to choose.
    Play play = board.Activate(spell).Inspect([&] { count = DeclaredVictims(); });
    (lost > 1 ? play.ChooseAny(lost) : play).Resolve();
    EXPECT_EQ(count, declared);
    EXPECT_EQ(Destroyed(opposing), lost);
  }
}

TEST(SweepingRemoval, TwoOfANameDestroyOneAndThreeDestroyAll) {
  struct Case {
    int first, second;
    CardType type;
    int lost;
  };
  // Exactly two or three of a name count, so four give nothing. A triple beside a pair takes all
  // three cards, and a pair of Tokens does not count.
  for (auto [first, second, type, lost] : {Case{1, 2, TYPE_NONE, 1},
                                           {2, 3, TYPE_NONE, 3},
                                           {1, 4, TYPE_NONE, 0},
                                           {1, 1, TYPE_NONE, 0},
                                           {0, 2, TYPES_TOKEN, 0}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 13685271);
    board.Fill(me, LOCATION_MZONE, first, {.code = 101});
    board.Fill(me, LOCATION_MZONE, second, {.code = 102, .type = type});
    Group opposing = board.Fill(opponent, LOCATION_SZONE, 3, kSpell);
    // Cases with no loss end here, since the trap cannot be activated. A failed assertion leaves
    // the whole test, so later cases are not run.
    ASSERT_EQ(board.CanActivate(trap), lost > 0) << first << " and " << second;
    if (lost == 0) continue;
    int count = 0;
    Play play = board.Activate(trap).Inspect([&] { count = DeclaredVictims(); });
    (lost == 1 ? play.ChooseAny() : play).Resolve();
    EXPECT_EQ(count, lost);
    EXPECT_EQ(Destroyed(opposing), lost);
  }
}

TEST(SweepingRemoval, AnEmptyFieldChoosesBetweenAttackersAndSpells) {
  for (int mode : {0, 1}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 14532163);
    Card copy = board.Place(me, LOCATION_SZONE, 14532163);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    Card defender = board.Place(opponent, LOCATION_MZONE, Plain{}, kSetMonster);
    Card set = board.Place(opponent, LOCATION_SZONE, kTrap, kSet);
    Card mine = board.Place(me, LOCATION_MZONE);
    // My monster blocks the spell. The copy in my Spell & Trap Zone does not, as the activation
    // after the monster's destruction shows.
    EXPECT_FALSE(board.CanActivate(spell));
    board.Destroy(opponent, mine).Resolve();
    board.Activate(spell).Option(aux::Stringid(14532163, mode)).Resolve();
    EXPECT_EQ(Destroyed(mode == 0 ? attacker : set), 1);
    EXPECT_EQ(Destroyed(Group::FromCards({attacker, defender, set})), 1);
    // My monster zone is still empty and the opponent still has a card for the other mode, so the
    // use of the first copy is what blocks this one.
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(SweepingRemoval, TheOpponentBanishesTheExcessAtTheEndOfBattle) {
  struct Case {
    Location from;
    int mine, theirs;
    bool banned;
    int lost;
  };
  for (auto [from, mine, theirs, banned, lost] : {Case{LOCATION_SZONE, 1, 5, false, 3},
                                                  {LOCATION_HAND, 0, 2, false, 1},
                                                  {LOCATION_HAND, 0, 1, false, 0},
                                                  {LOCATION_HAND, 1, 5, false, 0},
                                                  {LOCATION_SZONE, 1, 2, false, 0},
                                                  {LOCATION_SZONE, 1, 5, true, 0}}) {
    Board board;
    Card trap = board.Place(me, from, 15693423);
    board.Fill(me, LOCATION_MZONE, mine);
    Group opposing = board.Fill(opponent, LOCATION_MZONE, theirs);
    // Immunity must not help: the opponent, as a player, banishes the monsters, which is also why
    // the reason player is checked below.
    for (Card monster : opposing) board.Affect(monster, EFFECT_IMMUNE_EFFECT, 1);
    if (banned) board.Affect(opponent, Passcode{30459350});
    // Entering the Battle Phase is too early for the trap. It is offered on the way to Main Phase
    // 2.
    board.ToBattlePhase().NeverOffering(trap).Resolve();
    Play play = board.ToMainPhase2();
    (lost ? play.Respond(trap).By(opponent).ChooseAny(lost) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(opposing.FilterCount([](Card c) {
      return c.IsLocation(LOCATION_REMOVED) && c.IsFacedown() && c.IsReasonPlayer(opponent);
    }),
              lost);
  }
}

TEST(SweepingRemoval, TheDeclaredAttributeSparesEquippedMonsters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 16938770);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Group fire = board.Fill(opponent, LOCATION_MZONE, 2, {.attribute = ATTRIBUTE_FIRE});
  fire.AddCard(board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE}));
  board.Equip(board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), fire[0]);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FISH});
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(trap));
  // The ordinary material attached above was not enough; an Xyz Monster as material makes the trap
  // usable.
  board.Attach(xyz, {.type = TYPE_XYZ});
  board.Activate(trap).Announce(ATTRIBUTE_FIRE).Resolve();
  // Two of the three Fire monsters fall, mine among them, because `fire[0]` carries the Equip
  // Spell.
  EXPECT_EQ(Destroyed(fire), 2);
  EXPECT_TRUE(fire[0].IsOnField() && xyz.IsOnField());
  EXPECT_FALSE(board.CanActivate(trap)) << "the two effects share one count";
}

TEST(SweepingRemoval, TheRevivedMonsterGoesToEitherFieldWithRoom) {
  for (auto [full, race] :
       {std::pair{false, RACE_SEASERPENT}, {true, RACE_SEASERPENT}, {false, RACE_AQUA}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_GRAVE, 16938770);
    Card fish = board.Place(me, LOCATION_GRAVE, {.race = race});
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
    // Four fillers and the Xyz Monster occupy all five of my main zones. The opponent's field is
    // then the one place left, so no option is asked for.
    board.Fill(me, LOCATION_MZONE, full ? 4 : 0);
    EXPECT_FALSE(board.CanActivate(trap));
    board.Attach(xyz);
    Play play = board.Activate(trap);
    (full ? play : play.Option(aux::Stringid(16938770, 2))).Resolve();
    EXPECT_TRUE(fish.IsInMainMZone(full ? opponent : me));
    EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
  }
}

TEST(SweepingRemoval, FourAttributesGiveOneOfFourEffects) {
  for (int option : {0, 1, 2, 3}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 1781310);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Card spell = board.Place(opponent, LOCATION_SZONE, kSpell);
    Group hand = board.Fill(opponent, LOCATION_HAND, 3);
    for (Attribute attribute : {ATTRIBUTE_WIND, ATTRIBUTE_WATER, ATTRIBUTE_FIRE}) {
      EXPECT_FALSE(board.CanActivate(trap));
      board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    }
    board.Activate(trap).Option(aux::Stringid(1781310, option)).Resolve();
    EXPECT_EQ(Destroyed(monster), option == 0);
    EXPECT_EQ(Destroyed(spell), option == 1);
    EXPECT_EQ(hand.FilterCount([](Card c) { return c.IsReason(REASON_DISCARD); }),
              option == 2 ? 2 : 0);
    // My hand starts empty, so the last option shows as two drawn cards. Checking all four results
    // in every pass proves that the other effects did not happen.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), option == 3 ? 2 : 0);
  }
}

TEST(SweepingRemoval, EachOfTheFourAttributesMustBeFaceup) {
  const Attribute four[] = {ATTRIBUTE_WIND, ATTRIBUTE_WATER, ATTRIBUTE_FIRE, ATTRIBUTE_EARTH};
  for (Attribute missing : four) {
    SCOPED_TRACE(missing);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 1781310);
    // With this monster four different attributes are face-up, but Light does not stand in for the
    // missing one.
    board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    for (Attribute attribute : four) {
      if (attribute != missing) board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    }
    Card hidden = board.Place(opponent, LOCATION_MZONE, {.attribute = missing},
                              {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_FALSE(board.CanActivate(trap));
    // Turning the opponent's monster face-up is the sole change, and it is enough: attributes
    // count on both fields.
    Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
    EXPECT_TRUE(board.CanActivate(trap));
  }
}

TEST(SweepingRemoval, TheFourAttributesNeedSomethingToApply) {
  // One card in the deck rules out the draw of two, and the opponent has no monster or Spell to
  // destroy. Only the discard of two is left, which needs a second card in the opponent's hand.
  Board board({.deck = 1});
  Card trap = board.Place(me, LOCATION_SZONE, 1781310);
  for (Attribute attribute : {ATTRIBUTE_WIND, ATTRIBUTE_WATER, ATTRIBUTE_FIRE, ATTRIBUTE_EARTH}) {
    board.Place(me, LOCATION_MZONE, {.attribute = attribute});
  }
  board.Place(opponent, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(opponent, LOCATION_HAND);
  EXPECT_TRUE(board.CanActivate(trap));
}

}  // namespace
