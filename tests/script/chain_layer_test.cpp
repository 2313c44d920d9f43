/*
 * Plays short chains on a scripted board and checks what a script can read from a chain link: data
 * stored on it, and properties of the card that activated it. The effects' callbacks record or
 * assert while the board activates and resolves, so recorded values are compared after Resolve.
 */
#include "board.h"

namespace {

struct Tally {
  int count = 0;
};

TEST(ChainData, BelongsToOneEffectOnOneLink) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  std::vector<int> read;
  std::vector<Tally*> kept;
  Quick(monster, LOCATION_MZONE)
      .SetCost([&](const Call& call) {
        // A cost is also run as a probe, and adding then would inflate the count. Links 1 and 2 of
        // the first chain add 1 and 2 and resolve in reverse, and the later chain adds 1, hence 2,
        // 1, 1.
        if (!call.IsProbe()) call.e.GetChainData<Tally>().count += Chain::GetCurrentLink();
        return true;
      })
      .SetOperation([&](const Call& call) {
        kept.push_back(&call.e.GetChainData<Tally>());
        read.push_back(kept.back()->count);
        // Asked for without the effect, the same type names separate data, which the cost did not
        // touch.
        EXPECT_EQ(Chain::Data<Tally>().count, 0);
      })
      .Register();
  board.Activate(monster).Respond(monster).Resolve();
  board.Activate(monster).Resolve();
  EXPECT_EQ(read, (std::vector{2, 1, 1}));
  EXPECT_EQ(kept[0]->count, 2) << "after the store was emptied";
}

TEST(ChainData, OfALinkThatIsNotThereIsAnError) {
  Board board;
  EXPECT_THROW(Chain::Data<Tally>(), ScriptError);
  EXPECT_FALSE(Chain::GetLevel());
  EXPECT_FALSE(Chain::IsTriggeringLocation(0, LOCATION_ALL));
  // The operation runs as link 1, so link 2 does not exist; the board keeps the error as a fault
  // instead of letting it leave Resolve.
  board.Do(me, [](const Call&) { Chain::Data<Tally>(2); }).Resolve();
  std::vector<std::string> faults = board.TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Attempted to access Chain Link higher than current Chain"),
            std::string::npos);
}

TEST(ChainProperties, ComeFromTheBestSourceThereIs) {
  enum Leaves { Never, BeforeResolving, WhileResolving };
  // The trap resolves first. A monster that stays has 4 + 2 + 1 = 7. Destroyed by the trap, it
  // answers with its level at activation, 4. Destroyed by its own operation, it answers with 6,
  // its level as that link began to resolve.
  for (auto [leaves, level] : {std::pair(Never, 7), {BeforeResolving, 4}, {WhileResolving, 6}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.level = 4});
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {POS_FACEDOWN});
    auto raise = [=](int amount) {
      SingleEffect(monster, EFFECT_UPDATE_LEVEL)
          .SetValue(amount)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .Register();
    };
    Activation(trap)
        .SetOperation([=, leaves = leaves](const Call&) {
          raise(2);
          if (leaves == BeforeResolving) Duel::Destroy(monster, REASON_EFFECT);
        })
        .Register();
    std::optional<int> of_link, of_effect;
    Ignition(monster, LOCATION_MZONE)
        .SetOperation([&, leaves = leaves](const Call& call) {
          raise(1);
          if (leaves == WhileResolving) Duel::Destroy(monster, REASON_EFFECT);
          of_link = Chain::GetLevel();
          of_effect = call.e.GetCardLevel();
          EXPECT_TRUE(Chain::IsLocation(0, LOCATION_MZONE));
          // The level at activation is 4 in all three cases, whatever the current one is.
          EXPECT_TRUE(Chain::IsTriggeringLevel(0, {3, 4}));
        })
        .Register();
    board.Activate(monster).Respond(trap).Resolve();
    EXPECT_EQ(of_link, level);
    EXPECT_EQ(of_effect, level);
  }
}

TEST(ChainProperties, MatchSubArchetypesAndSymbolicPlaces) {
  Board board;
  Card field = board.Place(me, LOCATION_HAND,
                           {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {Archetype(0x3008)}});
  Activation(field).Register();
  auto look = [] {
    // All three codes end in 008, but the leading 3 lacks a bit of the leading 5.
    EXPECT_TRUE(Chain::IsTriggeringSetcode(1, Archetype(0x8)));
    EXPECT_FALSE(Chain::IsTriggeringSetcode(1, Archetype(0x5008)));
    EXPECT_TRUE(Chain::IsTriggeringLocation(1, LOCATION_FZONE));
    EXPECT_EQ(Chain::GetTriggeringLocation(1), LOCATION_SZONE);
    EXPECT_TRUE(Chain::IsTriggeringType(1, TYPE_SPELL | TYPE_TRAP));
    EXPECT_FALSE(Chain::IsTriggeringCompositeType(1, TYPE_SPELL | TYPE_TRAP));
  };
  board.Activate(field).Inspect(look).Resolve();
}

TEST(ChainProperties, APlayersEffectRemembersTheCardThatRegisteredIt) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Effect lasting = FieldEffect(monster, 1234);
  Effect global = Effect::GlobalEffect().SetType(EFFECT_TYPE_FIELD);
  Ignition(monster, LOCATION_MZONE)
      .SetOperation([=](const Call& call) {
        lasting.RegisterFor(call.tp);
        global.RegisterFor(call.tp);
        // Destroyed after both registrations, so the location read below must be a remembered one.
        Duel::Destroy(monster, REASON_EFFECT);
      })
      .Register();
  board.Activate(monster).Resolve();
  EXPECT_EQ(lasting.GetCardLocation(), LOCATION_MZONE);
  EXPECT_FALSE(global.GetCardLocation());
  EXPECT_FALSE(global.IsCardLocation(LOCATION_ALL));
}

}  // namespace
